/*
 * Carries out the commands common to the windows of records, passing choices to the dialogs and
 * results to the status line or a signal. ShowAfter takes the settings that the page set-up later
 * changes, so it comes before the user's commands.
 */
#include "gui/platform/records_window_base.h"

#include "core/output/export_formats.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/error_display.h"
#include "gui/platform/export_command.h"
#include "gui/platform/page_setup.h"
#include "gui/platform/qt_text.h"
#include "gui/platform/save_names.h"

#include <QAction>
#include <QStatusBar>

namespace tarvio::gui {

RecordsWindowBase::RecordsWindowBase(Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), chartCommands_(dialogs, *this) {
    setModal(true);
}

RecordsWindowBase::~RecordsWindowBase() = default;

std::optional<std::filesystem::path> RecordsWindowBase::ChooseFile(const Text& filter) {
    const auto path = dialogs_.OpenFileName(this, filter);
    return path ? std::optional(ToPath(*path)) : std::nullopt;
}

void RecordsWindowBase::ShowAfter(const Settings& settings, const std::function<void()>& read) {
    // Copied before reading, so that the reader already finds the new settings.
    settings_ = settings;
    try {
        read();
    } catch (...) {
        // Called inside the handler, while the exception is still the current one.
        ShowCurrentError(dialogs_, this);
    }
    dialogs_.RunModal(*this);
}

void RecordsWindowBase::ChoosePageSetup() {
    // The dialog works on the window's copy of the settings; without a confirmed choice nothing is
    // emitted.
    if (RunPageSetup(dialogs_, this, settings_))
        emit pageSetupChosen(settings_);
}

void RecordsWindowBase::ExportTo(const TextTable& table, ExportFormat format) {
    if (const auto written = ExportTableAs(dialogs_, this, table, format, &SaveRecordsTable))
        StatusText(ExportedText(*written));
}

void RecordsWindowBase::Connect(QAction* action, std::function<void()> command) {
    // With the window as context, Qt drops the connection when the window is destroyed.
    connect(action, &QAction::triggered, this, Guarded(dialogs_, this, std::move(command)));
}

void RecordsWindowBase::StatusText(const Text& text) {
    // The pointer starts null, so the derived window must set its status bar before a text is
    // shown.
    statusBar1_->showMessage(ToQString(text));
}

} // namespace tarvio::gui
