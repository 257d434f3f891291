// The main window's output commands: the project report into the print preview, printed from
// there on the printer then chosen, the page set-up of what is printed, and the project exported
// to XLS, HTML or CSV.
#include "core/lang/translate.h"
#include "core/output/document_metadata.h"
#include "core/output/project_export.h"
#include "core/output/project_report.h"
#include "gui/main/main_window.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/error_display.h"
#include "gui/platform/export_command.h"
#include "gui/platform/page_setup.h"
#include "gui/platform/print_preview.h"
#include "gui/platform/printed_document.h"
#include "gui/platform/save_names.h"

namespace tarvio::gui {

void TMainF::CmProjektPrint() {
    TTiskF* preview = windows_.printPreview;
    if (preview == nullptr)
        return;
    preview->ShowLines(
        ProjectReport(Project(), TranslateUnlessEmpty(ProjectStateText(Project().State))).Lines(),
        settings_);
    // The pages first, then the printer they go to.
    if (dialogs_.RunModal(*preview) && dialogs_.PrinterSetup(this, preview->Printer()))
        PrintAsDocument(preview->Printer(),
                        DocumentTitle(Translate(u"Project report"), Project().Name), [&] {
                            preview->PrintPreviewText();
                            return true;
                        });
}

void TMainF::PageSetupExecute() {
    RunPageSetup(dialogs_, this, settings_);
}

void TMainF::ExportProject(ExportFormat format) {
    const TextTable table = ProjectExportTable(Project());
    if (const auto written = ExportTableAs(dialogs_, this, table, format, &SaveProjectExport,
                                           FromPath(session_.DialogFolder())))
        StatusText(ExportedText(*written));
}

} // namespace tarvio::gui
