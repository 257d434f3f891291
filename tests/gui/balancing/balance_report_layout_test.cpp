#include "core/balancing/balance_comparison.h"
#include "core/common/number.h"
#include "print/balance_report.h"
#include "support/qt_application.h"
#include "support/scoped_globals.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <cmath>
#include <gtest/gtest.h>

namespace tarvio {
namespace {

// A project of 100 branches, every fifth one outside a tolerance of 10 %, one with a name long
// enough to take two lines in its cell.
TProject HundredBranches() {
    TProject project;
    project.Name = u"Hundred";
    project.Branch_Count = 100;
    for (int n = 1; n <= 100; ++n) {
        TBranch& branch = project.Branches[size_t(n)];
        branch.Name = u"Riser " + FormatInt(n);
        branch.Request_Flow = 300;
        branch.Flow = n % 5 == 0 ? 240 : 310;
        branch.Pressure = 10000;
    }
    project.Branches[37].Name = u"Riser 37 north stair well";
    return project;
}

class BalanceReportLayout : public testing::Test {
protected:
    void SetUp() override { test::EnsureApplication(); }
    test::ScopedFlowUnit flow{5};
};

// Each table row's text stands on one page: the first and last line of every cell of the row
// fall on the same page, and the row's cells on the page of its first cell.
TEST_F(BalanceReportLayout, AHundredBranchesBreakIntoPagesBetweenRows) {
    const TProject project = HundredBranches();
    const BalanceComparison comparison = CompareBalance(project, {}, 10);
    print::BalanceReport report(project, comparison, {});
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    const print::ReportPages pages = print::LayOutForPages(report, writer, {25, 25, 25, 25});
    QTextDocument* document = &report.Document();
    ASSERT_GE(pages.count, 3);
    EXPECT_EQ(pages.count, document->pageCount());
    EXPECT_GE(pages.foot.top(), pages.body.bottom());
    EXPECT_LE(pages.foot.bottom(), writer.height() - 25 / 25.4 * 600 + 1);

    const double pageHeight = document->pageSize().height();
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    const auto pageOf = [&](double y) { return static_cast<int>(std::floor(y / pageHeight)); };
    int tables = 0;
    int rowsChecked = 0;
    std::set<int> pagesWithRows;
    for (QTextFrame* frame : document->rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (table == nullptr)
            continue;
        ++tables;
        for (int row = 0; row < table->rows(); ++row) {
            std::set<int> rowPages;
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                const QRectF first = layout->blockBoundingRect(cell.firstCursorPosition().block());
                const QRectF last = layout->blockBoundingRect(cell.lastCursorPosition().block());
                rowPages.insert(pageOf(first.top()));
                rowPages.insert(pageOf(last.bottom() - 0.01));
            }
            EXPECT_EQ(rowPages.size(), 1u) << "table " << tables << ", row " << row;
            pagesWithRows.insert(*rowPages.begin());
            ++rowsChecked;
        }
    }
    // Head, comparison and advice in parts of a page each, and signature.
    EXPECT_GE(tables, 4 + 2);
    EXPECT_GE(rowsChecked, 101 + 21);
    EXPECT_GE(pagesWithRows.size(), 3u);
}

} // namespace
} // namespace tarvio
