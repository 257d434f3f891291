// The main window's output commands: the project report into the print preview, printed from
// there, and the project exported to XLS, HTML or CSV.
#include "gui/main/main_window.h"
#include "gui/output/print_preview.h"
#include "gui/platform/dialogs.h"
#include "lang/translate.h"
#include "output/project_export.h"
#include "output/project_report.h"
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

// The text the project page's state box shows: a state without a text shows nothing.
Text ShownProjectState(int32_t state) {
    const Text text = ProjectStateText(state);
    return text.empty() ? Text{} : Translate(text);
}

} // namespace

void TMainF::CmProjektPrint() {
    if (printPreview_ == nullptr)
        return;
    if (!dialogs_.PrinterSetup(this, printPreview_->Printer()))
        return;
    printPreview_->ShowLines(ProjectReport(Project(), ShownProjectState(Project().State)).Lines());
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
    const auto chosen = dialogs_.SaveFileName(this, Text(dialog.filter), Text(dialog.suffix),
                                              FromPath(session_.DialogFolder()));
    if (!chosen)
        return;
    // The dialog asked about the name it saw; a name the writer extends is asked about here.
    const Text written = ExportFileName(*chosen, format);
    if (written != *chosen && !MayReplace(written))
        return;
    if (!SaveProjectExport(table, *chosen, format))
        ShowFileFailure(u"Error - cannot open file", written);
}

} // namespace tarvio::gui
