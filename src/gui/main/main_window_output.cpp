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

void TMainF::CmProjektPrint() {
    TTiskF* preview = windows_.printPreview;
    if (preview == nullptr)
        return;
    if (!dialogs_.PrinterSetup(this, preview->Printer()))
        return;
    preview->ShowLines(
        ProjectReport(Project(), TranslateUnlessEmpty(ProjectStateText(Project().State))).Lines());
    if (dialogs_.RunModal(*preview))
        preview->PrintPreviewText(print::SettingsMargins(settings_));
}

void TMainF::ExportProject(ExportFormat format) {
    const TextTable table = ProjectExportTable(Project());
    const auto chosen = ExportName(dialogs_, this, format, FromPath(session_.DialogFolder()));
    if (!chosen)
        return;
    const std::filesystem::path written = ExportFileName(*chosen, format);
    if (!SaveProjectExport(table, *chosen, format)) {
        ShowFileError(dialogs_, this, FromPath(written));
        return;
    }
    StatusText(ExportedText(written));
}

} // namespace tarvio::gui
