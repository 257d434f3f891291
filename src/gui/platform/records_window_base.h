#pragma once

#include "core/common/text.h"
#include "core/output/export_file.h"
#include "core/output/text_table.h"
#include "core/settings/settings.h"
#include "gui/platform/chart_commands.h"
#include "gui/platform/records_file_menu.h"

#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>

class QAction;
class QStatusBar;
class QWidget;

namespace tarvio::gui {

class Chart;
class Dialogs;

// What both windows of records are (the records and the quick records window): a modal window
// of a table and three charts on tabs with the File menu they share, which opens files of its
// kind, exports the table, and keeps the page set-up chosen here with the main window's
// settings it was shown with.
class RecordsWindowBase : public QDialog {
    Q_OBJECT

public:
    // Told each file records were read from or saved to.
    void OnFileUsed(std::function<void(const std::filesystem::path&)> used) {
        fileUsed_ = std::move(used);
    }

signals:
    // The page set-up the user chose here, for the settings the program keeps.
    void pageSetupChosen(const tarvio::Settings& settings);

protected:
    RecordsWindowBase(Dialogs& dialogs, QWidget* parent);
    ~RecordsWindowBase() override;

    // The open dialog of the window's files; nothing when the user cancels.
    std::optional<std::filesystem::path> ChooseFile(const Text& filter);
    // The window shown modally with the main window's settings once `read` has read its file;
    // a read that fails says so before the window shows what it still holds.
    void ShowAfter(const Settings& settings, const std::function<void()>& read);
    // File > Page set-up: the paper, orientation and margins of what is printed from here.
    void ChoosePageSetup();
    // The table exported to the format, "Exported to" and its file on the status line.
    void ExportTo(const TextTable& table, ExportFormat format);
    // The action runs the command, guarded.
    void Connect(QAction* action, std::function<void()> command);
    void StatusText(const Text& text);
    void FileUsed(const std::filesystem::path& path) { fileUsed_(path); }

    Dialogs& dialogs_;
    Settings settings_;
    ChartCommands chartCommands_;
    RecordsFileMenu fileMenu_;
    QStatusBar* statusBar1_ = nullptr;
    std::array<QWidget*, 3> chartTabs_{};
    std::array<Chart*, 3> charts_{};
    std::array<ChartButtons, 3> chartButtons_{};

private:
    std::function<void(const std::filesystem::path&)> fileUsed_ = [](const std::filesystem::path&) {
    };
};

} // namespace tarvio::gui
