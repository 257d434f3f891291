#pragma once

#include "core/balancing/balance_comparison.h"
#include "core/common/text.h"
#include "core/project/project.h"
#include "core/settings/settings.h"

#include <QColor>
#include <QMarginsF>
#include <QRectF>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QPagedPaintDevice;
class QTextDocument;

namespace tarvio::print {

// What the head of the balancing report says beside the project and the comparison.
struct BalanceReportHeading {
    Text firm;
    Text technician;
    Text client;
    Text site;
    Text remark;
    // The serial number of the instrument when a record is known; without one its line is left
    // out.
    Text serialNumber;
    Text reportDate;
};

// The colour of a row by its verdict, in the report and in the balancing view; none where the
// text alone says it (not measured, no design flow).
QColor VerdictColour(Verdict verdict);

// Today in the user's short date form.
Text TodayText();

// The balancing report as a document of Qt's rich text: the head (firm, technician, client,
// site, remark, the project's name, state and date, the report date, the instrument's serial,
// the tolerance), the table of the comparison in the current units with its head on every page,
// the summary, the chart of ratios with the band of the tolerance, the advised presetting of
// each branch outside the tolerance, and a block to sign. Texts in the current language. Laid
// out for a device's pages by LayOutForPages, which breaks the tables between rows.
class BalanceReport {
public:
    BalanceReport(const TProject& project, const BalanceComparison& comparison,
                  const BalanceReportHeading& heading);
    ~BalanceReport();
    BalanceReport(const BalanceReport&) = delete;
    BalanceReport& operator=(const BalanceReport&) = delete;

    QTextDocument& Document() { return *document_; }
    // "Balancing report - NAME": the title of the document and of its PDF file.
    const Text& Title() const { return title_; }

    // The document made anew, its tables starting a page before each row given (by table, the
    // row's place among the table's branches).
    void Build(const std::vector<std::pair<int, size_t>>& breaks);

private:
    TProject project_;
    BalanceComparison comparison_;
    BalanceReportHeading heading_;
    Text title_;
    std::unique_ptr<QTextDocument> document_;
};

// Where the pages of a document fall on a device, in its dots: the area within the margins
// that the document fills page after page, the line of the page numbers below it, still within
// the margins, and the number of pages.
struct ReportPages {
    QRectF body;
    QRectF foot;
    int count = 0;
};

// The report laid out on the device's pages, the paper's whole page within the margins
// (millimetres from its edges): where a row of a table would cross the end of a page, or its
// cells begin on one page and its text on the next, the table ends before it and goes on, its
// head repeated, on the next page. The device must stay while the document is drawn on it.
ReportPages LayOutForPages(BalanceReport& report, QPagedPaintDevice& device,
                           const QMarginsF& millimetres);

// The document printed page after page, "Page N of M" at the foot of each; nothing is drawn in
// the margins. False when the device cannot be started or failed.
bool PrintBalanceReport(BalanceReport& report, QPagedPaintDevice& device,
                        const QMarginsF& millimetres);

enum class Paper { A4, Letter };

// The bytes of a PDF file of the document printed on the paper, portrait, whose metadata carry
// the title, "Tarvio User Software" with its version as the author and creator, and the date
// it was made. Nothing when printing failed.
std::optional<std::string> BalanceReportPdf(BalanceReport& report, Paper paper,
                                            const QMarginsF& millimetres);

// For a program without windows: the report made and printed into a PDF file at once, as above,
// with the margins of the settings.
std::optional<std::string> BalanceReportPdf(const TProject& project,
                                            const BalanceComparison& comparison,
                                            const BalanceReportHeading& heading, Paper paper,
                                            const Settings& settings);

} // namespace tarvio::print
