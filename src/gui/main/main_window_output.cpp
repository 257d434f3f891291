// The main window's output commands: the project report into the print preview, printed from
// there, and the project exported to XLS, HTML or CSV.
#include "core/lang/translate.h"
#include "core/output/project_export.h"
#include "core/output/project_report.h"
#include "gui/main/main_window.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/error_display.h"
#include "gui/platform/print_preview.h"
#include "gui/platform/save_names.h"
#include "print/settings_margins.h"

namespace tarvio::gui {

namespace {

struct ExportDialog {
    std::u16string_view filter;
    std::u16string_view suffix;
};

ExportDialog DialogOf(ExportFormat format) {
    switch (format) {
    case ExportFormat::Xls:
        return {u"XLS Files|*.xls", u"xls"};
    case ExportFormat::Html:
        return {u"HTML Files|*.htm;*.html", u"htm"};
    case ExportFormat::Csv:
        break;
    }
    return {u"CSV Files|*.csv", u"csv"};
}

} // namespace

void TMainF::CmProjektPrint() {
    if (printPreview_ == nullptr)
        return;
    if (!dialogs_.PrinterSetup(this, printPreview_->Printer()))
        return;
    printPreview_->ShowLines(
        ProjectReport(Project(), TranslateUnlessEmpty(ProjectStateText(Project().State))).Lines());
    if (dialogs_.RunModal(*printPreview_))
        printPreview_->PrintPreviewText(print::SettingsMargins(settings_));
}

void TMainF::menuitemExportXlsClick() {
    ExportProject(ExportFormat::Xls);
}

void TMainF::menuitemExportHtmlClick() {
    ExportProject(ExportFormat::Html);
}

void TMainF::menuitemExportCsvClick() {
    ExportProject(ExportFormat::Csv);
}

void TMainF::ExportProject(ExportFormat format) {
    const TextTable table = ProjectExportTable(Project());
    const ExportDialog dialog = DialogOf(format);
    const auto chosen = ExportName(dialogs_, this, format, Text(dialog.filter), Text(dialog.suffix),
                                   FromPath(session_.DialogFolder()));
    if (chosen && !SaveProjectExport(table, *chosen, format))
        ShowFileError(dialogs_, this, FromPath(ExportFileName(*chosen, format)));
}

} // namespace tarvio::gui
