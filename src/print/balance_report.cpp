/*
 * Builds the balancing report as a Qt rich text document, works out where its tables must break
 * for the pages of a device, and paints it there page by page, into a PDF held in memory if asked.
 * Build makes the document and LayOutForPages measures it: each table row that straddles two pages
 * is added to a list of breaks and the document is built again, until no new row turns up. The two
 * sides meet in the table formats, whose user properties carry the table's number and its first
 * row. Build replaces the document, so a reference taken from Document() before it must not be
 * used after it.
 */
#include "print/balance_report.h"

#include "core/balancing/balance_table.h"
#include "core/balancing/balance_texts.h"
#include "core/balancing/ratio_chart.h"
#include "core/common/user_locale.h"
#include "core/lang/translate.h"
#include "core/units/date_text.h"
#include "print/gui_application.h"
#include "print/page_margins.h"
#include "print/pdf_metadata.h"
#include "print/qt_text.h"
#include "print/ratio_chart_image.h"
#include "print/settings_margins.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDate>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

namespace tarvio::print {

namespace {

constexpr int kPdfDotsPerInch = 1200;
// The resolution of the lengths a document gives in pixels (image sizes, paddings).
constexpr double kDocumentDotsPerInch = 96;
// Type sizes are in points, so they keep their printed size at any resolution; at 1200 dots per
// inch 9 points are 9 / 72 * 1200 = 150 dots.
constexpr double kBasePoints = 9;
constexpr double kFootPoints = 8;
// The chart is drawn this many pixels wide, and as high as its share of the width says.
constexpr int kChartPixels = 2400;
// Shared by the image (2400 by 1080 pixels) and by FitChart, so that the chart is scaled without
// being distorted.
constexpr double kChartHeightShare = 0.45;
// The image is registered in the document under this name, and FitChart finds the chart again by
// comparing with it.
const QString kChartName = QStringLiteral("tarvio://ratio-chart");

const QColor kWithin(222, 242, 214);
const QColor kOutside(250, 218, 214);
const QColor kHeadRow(189, 214, 239);

// The families are tried in this order, so the look of the report depends on which of them the
// system has.
QFont ReportTextFont(double points, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QTextCharFormat CharFormat(double points, bool bold = false) {
    QTextCharFormat format;
    format.setFont(ReportTextFont(points, bold));
    return format;
}

// The character format is given to the new block as well as the margins, so the text inserted next
// takes it up from the cursor.
void AddParagraph(QTextCursor& cursor, const Text& text, double points, bool bold,
                  double spaceBefore = 0) {
    QTextBlockFormat block;
    block.setTopMargin(spaceBefore);
    block.setBottomMargin(4);
    cursor.insertBlock(block, CharFormat(points, bold));
    cursor.insertText(ToQString(text));
}

// Takes one percentage for each column; each set passed in here adds up to 100, the full width of
// the text.
QTextTableFormat TableFormat(std::span<const double> percents, double border) {
    QTextTableFormat format;
    QList<QTextLength> widths;
    for (const double percent : percents)
        widths.append(QTextLength(QTextLength::PercentageLength, percent));
    format.setColumnWidthConstraints(widths);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setBorder(border);
    format.setBorderBrush(QColor(120, 120, 120));
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellPadding(2);
    format.setCellSpacing(0);
    format.setTopMargin(4);
    format.setBottomMargin(6);
    return format;
}

// An invalid colour, the default, leaves the cell's background alone. The cell's own format is
// read, changed and set back, because format() returns a copy.
void SetCell(QTextTable& table, int row, int column, const Text& text, bool bold,
             const QColor& background = QColor()) {
    QTextTableCell cell = table.cellAt(row, column);
    if (background.isValid()) {
        QTextTableCellFormat format = cell.format().toTableCellFormat();
        format.setBackground(background);
        cell.setFormat(format);
    }
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.insertText(ToQString(text), CharFormat(kBasePoints, bold));
}

// Lays two lists of caption and value side by side in one table without borders: the left list
// fills columns 0 and 1, the right list columns 2 and 3.
void AddHead(QTextCursor& cursor, const TProject& project, const BalanceComparison& comparison,
             const BalanceReportHeading& heading) {
    std::vector<std::pair<Text, Text>> left = {
        {Translate(u"Firm"), heading.firm},     {Translate(u"Technician"), heading.technician},
        {Translate(u"Client"), heading.client}, {Translate(u"Site"), heading.site},
        {Translate(u"Remark"), heading.remark},
    };
    std::vector<std::pair<Text, Text>> right = {
        {Translate(u"Project"), project.Name},
        {Translate(u"Project state"), TranslateUnlessEmpty(ProjectStateText(project.State))},
        {Translate(u"Date of acquisition"), NormaliseDateText(project.Branches[0].Date)},
        {Translate(u"Report date"), heading.reportDate},
        {Translate(u"Tolerance"), u"±" + ToleranceText(comparison.tolerance) + u" %"},
    };
    if (!heading.serialNumber.empty())
        right.push_back({Translate(u"Instrument serial number"), heading.serialNumber});
    // The longer list sets the height: five rows, or six with a serial number, when the left half
    // of the last row stays empty.
    const int rows = static_cast<int>(std::max(left.size(), right.size()));
    constexpr std::array<double, 4> kWidths = {14, 36, 22, 28};
    QTextTable* table = cursor.insertTable(rows, 4, TableFormat(kWidths, 0));
    for (int row = 0; row < rows; ++row) {
        const auto fill = [&](const std::vector<std::pair<Text, Text>>& pairs, int column) {
            if (static_cast<size_t>(row) >= pairs.size())
                return;
            SetCell(*table, row, column, pairs[size_t(row)].first, true);
            SetCell(*table, row, column + 1, pairs[size_t(row)].second, false);
        };
        fill(left, 0);
        fill(right, 2);
    }
    // insertTable leaves the cursor in the table's first cell; without this move the next
    // paragraph would land inside the table.
    cursor.movePosition(QTextCursor::End);
}

// Which table of the report a table holds, and the place of its first row among that table's
// branches, kept in the table's format.
constexpr int kTableProperty = QTextFormat::UserProperty;
// Lets RowToBreakBefore turn a row of a continued table back into a row of the whole one.
constexpr int kFirstRowProperty = QTextFormat::UserProperty + 1;

// The rows of the branches `shown` takes, coloured by their verdict where the rows differ in it,
// as table `id`: a table with the heading first, and, before each row `breaks` names, the table
// ended and begun anew on the next page.
void AddTableOf(QTextCursor& cursor, const BalanceComparison& comparison, const TextTable& cells,
                std::span<const int> columns, std::span<const double> widths,
                bool (*shown)(const BranchBalance&), bool coloured, int id,
                const std::vector<std::pair<int, size_t>>& breaks) {
    // Row 0 of `cells` is the heading, so branch i stands in row i + 1: if only branches 2 and 5
    // are shown, this holds 3 and 6.
    std::vector<int> rows;
    for (size_t i = 0; i < comparison.branches.size(); ++i)
        if (shown(comparison.branches[i]))
            rows.push_back(static_cast<int>(i) + 1);
    std::vector<size_t> starts = {0};
    // Row 0 is a start already and the end is added below, so a break at either place would only
    // make a table with no branches in it.
    for (const auto& [table, row] : breaks)
        if (table == id && row > 0 && row < rows.size())
            starts.push_back(row);
    // Breaks come in the order they were found; the pieces below need them ascending.
    std::sort(starts.begin(), starts.end());
    // The end closes the last piece: ten rows with a break at 4 give 0, 4, 10, that is rows 0 to 3
    // and rows 4 to 9. With no rows at all the starts are 0, 0 and a table of the heading alone
    // results.
    starts.push_back(rows.size());
    for (size_t chunk = 0; chunk + 1 < starts.size(); ++chunk) {
        QTextTableFormat format = TableFormat(widths, 0.5);
        format.setHeaderRowCount(1);
        format.setProperty(kTableProperty, id);
        format.setProperty(kFirstRowProperty, static_cast<qulonglong>(starts[chunk]));
        if (chunk > 0)
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        const size_t count = starts[chunk + 1] - starts[chunk];
        QTextTable* table = cursor.insertTable(static_cast<int>(count + 1),
                                               static_cast<int>(columns.size()), format);
        for (size_t row = 0; row <= count; ++row) {
            // The heading is repeated at the top of each piece; below it, row 1 of a piece that
            // starts at 4 is rows[4].
            const int source = row == 0 ? 0 : rows[starts[chunk] + row - 1];
            const QColor colour =
                row == 0   ? kHeadRow
                : coloured ? VerdictColour(comparison.branches[size_t(source - 1)].verdict)
                           : QColor();
            for (size_t column = 0; column < columns.size(); ++column)
                SetCell(*table, static_cast<int>(row), static_cast<int>(column),
                        cells.Cell(columns[column], source), row == 0, colour);
        }
        cursor.movePosition(QTextCursor::End);
    }
}

// The first row of a report's table that crosses the end of a page, or whose text begins on
// another page than the row before it: where the table must start a page anew.
std::optional<std::pair<int, size_t>> RowToBreakBefore(QTextDocument& document) {
    // The layout runs all pages together as one tall strip, so a position divided by the page
    // height gives its page. The page size must have been set before this is called.
    const double pageHeight = document.pageSize().height();
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    const auto pageOf = [&](double y) { return static_cast<int>(std::floor(y / pageHeight)); };
    // The head and signature tables carry no table number and are passed over.
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (table == nullptr || !table->format().hasProperty(kTableProperty))
            continue;
        const int id = table->format().intProperty(kTableProperty);
        const auto first =
            static_cast<size_t>(table->format().property(kFirstRowProperty).toULongLong());
        int previousPage = -1;
        for (int row = 0; row < table->rows(); ++row) {
            // Over all cells of the row, the earliest page on which a text begins and the latest
            // on which one ends.
            int top = std::numeric_limits<int>::max();
            int bottom = -1;
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                top = std::min(
                    top,
                    pageOf(layout->blockBoundingRect(cell.firstCursorPosition().block()).top()));
                // The 0.01 keeps a text that ends exactly at the page's end on that page: with
                // pages 1000 high, a bottom of 1000 counts as 999.99, page 0, not page 1.
                bottom = std::max(
                    bottom,
                    pageOf(layout->blockBoundingRect(cell.lastCursorPosition().block()).bottom() -
                           0.01));
            }
            // Row 0 is the heading and row 1 already begins its piece, so a break before either
            // would gain nothing. A row that lies wholly on the next page counts too, so that a
            // new table with its own heading starts there. In a piece that starts at 4, table row
            // 3 is reported as 4 + 3 - 1 = 6.
            if (row > 1 && (top != bottom || top != previousPage))
                return std::pair{id, first + size_t(row) - 1};
            previousPage = bottom;
        }
    }
    return std::nullopt;
}

// Since each Build makes a new document, the image is drawn and registered anew each time. It gets
// no size here; FitChart sets that once the width of the page is known.
void AddChart(QTextCursor& cursor, QTextDocument& document, const BalanceComparison& comparison) {
    const QImage image =
        RatioChartImage(MakeRatioChart(comparison),
                        QSize(kChartPixels, static_cast<int>(kChartPixels * kChartHeightShare)));
    document.addResource(QTextDocument::ImageResource, QUrl(kChartName), image);
    cursor.insertBlock();
    QTextImageFormat format;
    format.setName(kChartName);
    cursor.insertImage(format);
}

// One row of four bordered cells, each with its caption and three empty lines below it.
void AddSignature(QTextCursor& cursor) {
    constexpr std::array<double, 4> kWidths = {25, 20, 25, 30};
    QTextTable* table = cursor.insertTable(1, 4, TableFormat(kWidths, 1));
    const Text captions[] = {Translate(u"Place"), Translate(u"Date"), Translate(u"Name"),
                             Translate(u"Signature")};
    for (int column = 0; column < 4; ++column) {
        QTextCursor cell = table->cellAt(0, column).firstCursorPosition();
        cell.insertText(ToQString(captions[column]), CharFormat(kBasePoints, true));
        // Room to write in by hand.
        for (int line = 0; line < 3; ++line)
            cell.insertBlock();
    }
    cursor.movePosition(QTextCursor::End);
}

// The chart as wide as the text, its height in proportion.
void FitChart(QTextDocument& document, double width) {
    // The chart is an image character somewhere in the text, so every fragment of every block is
    // looked at and other formats are skipped.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            if (format.name() != kChartName)
                continue;
            format.setWidth(width);
            format.setHeight(width * kChartHeightShare);
            // The format taken from the fragment is a copy; the new size counts only once it is
            // set over the image's own characters.
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
}

bool Every(const BranchBalance&) {
    return true;
}

// Picks the rows of the advice table, as Every does for the full comparison.
bool IsOutside(const BranchBalance& branch) {
    return branch.verdict == Verdict::Outside;
}

} // namespace

// The invalid colour returned at the end is what SetCell reads as no background.
QColor VerdictColour(Verdict verdict) {
    switch (verdict) {
    case Verdict::Within:
        return kWithin;
    case Verdict::Outside:
        return kOutside;
    case Verdict::NotMeasured:
    case Verdict::NoDesignFlow:
        break;
    }
    return {};
}

// Goes through NormaliseDateText, as the date of acquisition in the head does.
Text TodayText() {
    const QString today = QDate::currentDate().toString(ToQString(CurrentLocale().shortDateFormat));
    return NormaliseDateText(FromQString(today));
}

// Copies of the project, the comparison and the heading are kept because every later Build reads
// them again. The application object must exist before the first Build, which uses fonts and draws
// an image.
BalanceReport::BalanceReport(const TProject& project, const BalanceComparison& comparison,
                             const BalanceReportHeading& heading)
    : project_(project), comparison_(comparison), heading_(heading),
      title_(Translate(u"Balancing report") + u" - " + project.Name) {
    EnsureGuiApplication();
    Build({});
}

// Defined here, where QTextDocument is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
BalanceReport::~BalanceReport() = default;

// The old document is destroyed, and with it the paint device, page size and chart size set on it,
// so the caller must lay out the new one again. An empty list gives each table in one piece.
void BalanceReport::Build(const std::vector<std::pair<int, size_t>>& breaks) {
    document_ = std::make_unique<QTextDocument>();
    QTextDocument& document = *document_;
    document.setDefaultFont(ReportTextFont(kBasePoints));
    document.setDocumentMargin(0);
    document.setMetaInformation(QTextDocument::DocumentTitle, ToQString(title_));
    QTextCursor cursor(&document);
    // A new document already has one empty block. The title is written into it, since AddParagraph
    // would start a second block and leave a blank line on top.
    cursor.setBlockCharFormat(CharFormat(16, true));
    cursor.insertText(ToQString(Translate(u"Balancing report")), CharFormat(16, true));
    AddParagraph(cursor, project_.Name, 12, true);
    AddHead(cursor, project_, comparison_, heading_);

    const TextTable cells = BalanceTable(comparison_);
    constexpr std::array<int, 8> kColumns = {
        kBalanceNumber,     kBalanceName,  kBalanceRequested, kBalanceMeasured,
        kBalanceMeasuredAt, kBalanceRatio, kBalanceDeviation, kBalanceVerdict};
    constexpr std::array<double, 8> kWidths = {5, 20, 12, 12, 15, 9, 11, 16};
    // The last numbers, 1 here and 2 for the advice below, are the table numbers that the breaks
    // refer to.
    AddTableOf(cursor, comparison_, cells, kColumns, kWidths, &Every, true, 1, breaks);

    AddParagraph(cursor, Translate(u"Summary"), 11, true, 8);
    AddParagraph(cursor, SummaryText(comparison_), kBasePoints, false);
    AddParagraph(cursor, Translate(u"Ratio of measured to requested flow"), 11, true, 8);
    AddChart(cursor, document, comparison_);

    AddParagraph(cursor, Translate(u"Advised presettings"), 11, true, 8);
    // With nothing outside the tolerance a sentence takes the place of the table, which would have
    // only its heading.
    if (comparison_.summary.outside == 0) {
        AddParagraph(cursor, Translate(u"No branch is outside the tolerance"), kBasePoints, false);
    } else {
        constexpr std::array<int, 5> kAdviceColumns = {
            kBalanceNumber, kBalanceName, kBalanceDeviation, kBalanceAdvice, kBalanceAdviceBasis};
        constexpr std::array<double, 5> kAdviceWidths = {6, 22, 11, 33, 28};
        cursor.insertBlock();
        AddTableOf(cursor, comparison_, cells, kAdviceColumns, kAdviceWidths, &IsOutside, false, 2,
                   breaks);
    }
    AddParagraph(cursor, Translate(u"Signature"), 11, true, 8);
    cursor.insertBlock();
    AddSignature(cursor);
}

// Expects a device whose width and height span the whole paper, since the margins are taken off
// here.
ReportPages LayOutForPages(BalanceReport& report, QPagedPaintDevice& device,
                           const QMarginsF& millimetres) {
    const QRectF within = WithinMargins(QRectF(0, 0, device.width(), device.height()), millimetres,
                                        device.logicalDpiX(), device.logicalDpiY());
    // Room for two lines of the foot's type: 8 / 72 * 1200 * 2 is about 267 dots on the PDF. It is
    // cut from the body, so the numbers never meet the text.
    const double footHeight = kFootPoints / 72.0 * device.logicalDpiY() * 2;
    ReportPages pages;
    pages.body = within.adjusted(0, 0, 0, -footHeight);
    pages.foot = QRectF(within.left(), pages.body.bottom(), within.width(), footHeight);
    // Each break moves what follows, so the rows are looked at anew after each; a row taller
    // than a page would break before it on every page, so the breaks stop at one a row.
    std::vector<std::pair<int, size_t>> breaks;
    // Two tables can be broken, hence twice the number of branches as the limit. Say row 18 of
    // table 1 crosses a page: (1, 18) is noted, the document is rebuilt, and the next round
    // measures the piece that now starts at row 18.
    for (int tries = 0; tries < 2 * kMaxBranches; ++tries) {
        // Fetched afresh in each round, because Build at the end of the last one replaced the
        // document.
        QTextDocument& document = report.Document();
        // The layout measures type at the resolution of this device; without it the page size,
        // given in the device's dots, would not match the text.
        document.documentLayout()->setPaintDevice(&device);
        document.setPageSize(pages.body.size());
        // Image sizes are in pixels of 1/96 inch: a body 9000 dots wide at 1200 dots per inch is
        // 9000 * 96 / 1200 = 720 pixels.
        FitChart(document, pages.body.width() * kDocumentDotsPerInch / device.logicalDpiX());
        const auto row = RowToBreakBefore(document);
        // A row found a second time still does not fit after its break, so going on would repeat
        // the same round.
        if (!row || std::find(breaks.begin(), breaks.end(), *row) != breaks.end())
            break;
        breaks.push_back(*row);
        report.Build(breaks);
    }
    pages.count = report.Document().pageCount();
    return pages;
}

// Lays the report out for this device first, so a layout made earlier for another device does no
// harm.
bool PrintBalanceReport(BalanceReport& report, QPagedPaintDevice& device,
                        const QMarginsF& millimetres) {
    const ReportPages pages = LayOutForPages(report, device, millimetres);
    QTextDocument& document = report.Document();
    QPainter painter;
    // If the painter cannot begin, the loop is skipped and the result is false.
    bool printed = painter.begin(&device);
    const double pageHeight = pages.body.height();
    for (int page = 0; printed && page < pages.count; ++page) {
        // Beginning the painter opens the first page, so newPage is called only from the second
        // on.
        if (page > 0 && !device.newPage()) {
            printed = false;
            break;
        }
        painter.save();
        // Keeps the parts of neighbouring pages out of the margins and the foot.
        painter.setClipRect(pages.body);
        // Slides the strip of pages up until this one lies on the body: with a body top of 100 and
        // pages 1000 high, page index 2 moves by 100 - 2000 = -1900, and document position 2000
        // lands at 100.
        painter.translate(pages.body.left(), pages.body.top() - page * pageHeight);
        QAbstractTextDocumentLayout::PaintContext context;
        // The same area in the document's own coordinates, so that the layout can pass over what
        // lies outside this page.
        context.clip = QRectF(0, page * pageHeight, pages.body.width(), pageHeight);
        document.documentLayout()->draw(&painter, context);
        // The foot is placed in device coordinates and lies outside the clip, so both the shift
        // and the clip must be undone first.
        painter.restore();
        painter.setFont(ReportTextFont(kFootPoints));
        painter.drawText(pages.foot, Qt::AlignRight | Qt::AlignBottom,
                         ToQString(Filled(Translate(u"Page %1 of %2"),
                                          {FromUtf8(std::to_string(page + 1)),
                                           FromUtf8(std::to_string(pages.count))})));
    }
    // end() stands first so that it runs even after a failed page; the other way round, a false
    // `printed` would skip it.
    if (painter.isActive())
        printed = painter.end() && printed;
    // The document no longer leans on the device, which may go.
    document.documentLayout()->setPaintDevice(nullptr);
    return printed;
}

std::optional<std::string> BalanceReportPdf(BalanceReport& report, Paper paper,
                                            const QMarginsF& millimetres) {
    // Taken once and used both for the writer and for the finished bytes, so the two agree.
    const PdfMetadata metadata = DocumentPdfMetadata(report.Title());
    EnsureGuiApplication();
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The writer lives only in this block, so it is done with the buffer before the bytes are
        // read.
        QPdfWriter writer(&pdf);
        writer.setResolution(kPdfDotsPerInch);
        // The layout has no margins of its own, so the device spans the whole paper and the
        // margins are applied just once, in LayOutForPages.
        writer.setPageLayout(
            QPageLayout(QPageSize(paper == Paper::A4 ? QPageSize::A4 : QPageSize::Letter),
                        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        SetPdfMetadata(writer, metadata);
        if (!PrintBalanceReport(report, writer, millimetres))
            return std::nullopt;
    }
    const QByteArray& bytes = pdf.data();
    // The length is passed along because a PDF is binary and may hold zero bytes.
    return WithPdfMetadata(std::string(bytes.constData(), static_cast<size_t>(bytes.size())),
                           metadata);
}

// Builds a report for this one call and hands it to the overload above, which lays it out and
// prints it.
std::optional<std::string> BalanceReportPdf(const TProject& project,
                                            const BalanceComparison& comparison,
                                            const BalanceReportHeading& heading, Paper paper,
                                            const Settings& settings) {
    BalanceReport report(project, comparison, heading);
    return BalanceReportPdf(report, paper, SettingsMillimetres(settings));
}

} // namespace tarvio::print
