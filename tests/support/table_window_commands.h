#pragma once

#include "core/settings/settings.h"
#include "gui/platform/qt_text.h"
#include "support/test_folders.h"
#include "support/window_commands.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPageSize>
#include <QTableView>
#include <filesystem>
#include <string>
#include <vector>

namespace tarvio::test {

// The table commands that the windows with tables share, run on the window that Kind tells
// (see WindowCommandsTest). Besides what WindowCommandsTest asks of Kind: WriteSortable(path),
// a file of four readings in this order, whose pressures read 9.0, 100.0, 0.8 and 12.0 kPa
// and whose dates are 9.3.2014, 28.2.2014, 10.3.2014 and 1.3.2014; the columns kPressure and
// kDate of the table; kFileOrderHeading, the heading of its first column, which numbers the
// readings in the order of the file; kExports with the CSV export first; kPageSetup, the
// window's page set-up command.
template <class Kind> class TableWindowCommands : public WindowCommandsTest<Kind> {
protected:
    void OpenSortable() {
        const auto path = this->scratch / (std::string("sortable") + Kind::kExtension);
        ASSERT_TRUE(Kind::WriteSortable(path));
        this->OpenFromMain(path);
        this->Tested().show();
        QCoreApplication::processEvents();
    }

    // A click on the heading of the column, scrolled into view, as the user gives it.
    void ClickHeading(int column) {
        this->Grid().scrollTo(this->Grid().model()->index(0, column));
        QCoreApplication::processEvents();
        QHeaderView* header = this->Grid().horizontalHeader();
        const QPointF at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                         header->height() / 2);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent click(type, at, header->viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(header->viewport(), &click);
        }
    }

    void Press(int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier);
        QCoreApplication::sendEvent(&this->Grid(), &press);
    }

    std::vector<std::string> Column(int column) {
        std::vector<std::string> cells;
        for (int row = 0; row < this->Grid().model()->rowCount(); ++row)
            cells.push_back(this->Cell(row, column));
        return cells;
    }

    // The cells of the first column and of the pressures in rows first..last as shown.
    void SelectPressures(int first, int last) {
        QAbstractItemModel* model = this->Grid().model();
        QItemSelection cells;
        for (const int column : {0, Kind::kPressure})
            cells.select(model->index(first, column), model->index(last, column));
        this->Grid().selectionModel()->select(cells, QItemSelectionModel::ClearAndSelect);
    }

    std::string ClipboardText() {
        return QGuiApplication::clipboard()->mimeData()->text().toStdString();
    }

    std::string ExportedCsv(const std::string& name) {
        this->dialogs.fileNames.push_back(FromPath(this->scratch / name));
        this->Trigger(Kind::kExports[0].command);
        return ReadBytes(this->scratch / (name + ".csv"));
    }
};

TYPED_TEST_SUITE_P(TableWindowCommands);

TYPED_TEST_P(TableWindowCommands,
             AClickOnAHeadingSortsByItsValuesTheNextReversesAndTheFirstColumnReturns) {
    this->OpenSortable();
    const std::string exported = this->ExportedCsv("before");
    using Cells = std::vector<std::string>;
    // The column clicked, the first column then, and the column clicked then.
    const struct {
        int column;
        Cells order;
        Cells shown;
    } clicks[] = {
        // Numbers as numbers, not as texts ("0.8", "100.0", "12.0", "9.0").
        {TypeParam::kPressure, {"3", "1", "4", "2"}, {"0.8", "9.0", "12.0", "100.0"}},
        {TypeParam::kPressure, {"2", "4", "1", "3"}, {"100.0", "12.0", "9.0", "0.8"}},
        // Dates as dates: the month before the day.
        {TypeParam::kDate,
         {"2", "4", "1", "3"},
         {"28.2.2014", "1.3.2014", "9.3.2014", "10.3.2014"}},
        {TypeParam::kDate,
         {"3", "1", "4", "2"},
         {"10.3.2014", "9.3.2014", "1.3.2014", "28.2.2014"}},
        {0, {"1", "2", "3", "4"}, {"1", "2", "3", "4"}},
    };
    QHeaderView* header = this->Grid().horizontalHeader();
    for (const auto& click : clicks) {
        SCOPED_TRACE(testing::Message() << "column " << click.column);
        this->ClickHeading(click.column);
        EXPECT_EQ(this->Column(0), click.order);
        EXPECT_EQ(this->Column(click.column), click.shown);
        EXPECT_EQ(header->sortIndicatorSection(), click.column);
    }
    // Sorted, the exports still write the file's order.
    this->ClickHeading(TypeParam::kPressure);
    EXPECT_EQ(this->ExportedCsv("sorted"), exported);
    // A file read again stands in its own order.
    this->OpenSortable();
    EXPECT_EQ(this->Column(0), (Cells{"1", "2", "3", "4"}));
    EXPECT_EQ(header->sortIndicatorSection(), -1);
    this->Tested().hide();
}

TYPED_TEST_P(TableWindowCommands, CtrlCCopiesTheSelectedCellsWithTheirHeadingsAsShown) {
    this->OpenSortable();
    this->ClickHeading(TypeParam::kPressure);
    this->Grid().setFocus();
    this->SelectPressures(0, 1);
    this->Press(Qt::Key_C);
    const std::string heading = std::string(TypeParam::kFileOrderHeading) + "\tPressure [kPa]\n";
    EXPECT_EQ(this->ClipboardText(), heading + "3\t0.8\n1\t9.0\n");
    const QString html = QGuiApplication::clipboard()->mimeData()->html();
    EXPECT_TRUE(html.contains("<th>Pressure [kPa]</th>")) << html.toStdString();
    EXPECT_TRUE(html.contains("<td>0.8</td>")) << html.toStdString();

    // Ctrl+A, then the popup menu's Copy: every cell, the headings first.
    this->Press(Qt::Key_A);
    this->Trigger("actCopyCells");
    const QStringList lines = QString::fromStdString(this->ClipboardText()).split('\n');
    const int columns = this->Grid().model()->columnCount();
    ASSERT_EQ(lines.size(), 6); // the headings, four rows and the end of the last line
    QStringList headings;
    for (int column = 0; column < columns; ++column)
        headings << QString::fromStdString(this->Heading(column));
    EXPECT_EQ(lines[0], headings.join('\t'));
    for (int row = 0; row < 4; ++row) {
        const QStringList cells = lines[row + 1].split('\t');
        ASSERT_EQ(cells.size(), columns) << row;
        EXPECT_EQ(cells[TypeParam::kPressure].toStdString(), this->Cell(row, TypeParam::kPressure));
    }
    EXPECT_EQ(lines[1].split('\t')[0].toStdString(), "3");
    EXPECT_EQ(lines[5], "");
    this->Tested().hide();
}

TYPED_TEST_P(TableWindowCommands, ThePageSetUpIsTheProgramsAndIsSavedWithTheSettings) {
    using Kind = gui::ScriptedDialogs::Kind;
    this->OpenSortable();
    // Cancelled, nothing changes.
    this->Trigger(TypeParam::kPageSetup);
    ASSERT_EQ(this->dialogs.pageSetupsShown.size(), 1u);
    const QPageLayout shown = this->dialogs.pageSetupsShown[0];
    EXPECT_EQ(shown.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(shown.orientation(), QPageLayout::Portrait);
    EXPECT_EQ(shown.margins(QPageLayout::Millimeter), QMarginsF(25, 25, 25, 25));
    EXPECT_EQ(this->windows->mainF->CurrentSettings().printPaper, u"A4");

    this->dialogs.pageLayouts.push_back(
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                    QMarginsF(10, 15, 20, 30.4), QPageLayout::Millimeter));
    this->Trigger(TypeParam::kPageSetup);
    EXPECT_EQ(this->dialogs.CallsOf(Kind::PageSetup).size(), 2u);
    const Settings& kept = this->windows->mainF->CurrentSettings();
    EXPECT_EQ(kept.printPaper, u"Letter");
    EXPECT_EQ(kept.printOrientation, kLandscape);
    EXPECT_EQ(kept.printLeft, 10);
    EXPECT_EQ(kept.printTop, 15);
    EXPECT_EQ(kept.printRight, 20);
    EXPECT_EQ(kept.printBottom, 30);
    // The next page set-up opens on that choice.
    this->Trigger(TypeParam::kPageSetup);
    ASSERT_EQ(this->dialogs.pageSetupsShown.size(), 3u);
    EXPECT_EQ(this->dialogs.pageSetupsShown[2].pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(this->dialogs.pageSetupsShown[2].orientation(), QPageLayout::Landscape);
    this->Tested().hide();

    this->windows->mainF->close();
    const std::string saved =
        ReadBytes(this->scratch / "config/Tarvio User Software/QorbelTarvio.ini");
    EXPECT_NE(saved.find("[Print]\nLeft=10\nRight=20\nTop=15\nBottom=30\nPaper=Letter\n"
                         "Orientation=1\n"),
              std::string::npos)
        << saved;
}

REGISTER_TYPED_TEST_SUITE_P(TableWindowCommands,
                            AClickOnAHeadingSortsByItsValuesTheNextReversesAndTheFirstColumnReturns,
                            CtrlCCopiesTheSelectedCellsWithTheirHeadingsAsShown,
                            ThePageSetUpIsTheProgramsAndIsSavedWithTheSettings);

} // namespace tarvio::test
