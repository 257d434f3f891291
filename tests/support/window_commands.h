#pragma once

#include "gui/platform/chart.h"
#include "support/chart_gestures.h"
#include "support/pdf_file.h"
#include "support/program_windows_fixture.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tarvio::test {

// A test of a window with a table and three charts on the tabs after it, run through tables of
// the window's commands.
class WindowCommandsTest : public ProgramWindowsTest {
protected:
    // The main window's command that opens a file in the tested window.
    virtual void OpenFromMain(const std::filesystem::path& path) = 0;
    // The charts in the order of their tabs.
    virtual std::vector<gui::Chart*> Charts() = 0;

    // A command by the name of its action: the answers of the dialogs it will ask, then what it
    // must have done (either may be empty).
    struct Command {
        const char* command;
        std::function<void()> script;
        std::function<void()> check;
    };

    // Each command in turn, none showing a message.
    void RunCommands(const std::vector<Command>& commands, const std::string& when) {
        for (const Command& c : commands) {
            SCOPED_TRACE(std::string(c.command) + when);
            dialogs.calls.clear();
            if (c.script)
                c.script();
            Trigger(c.command);
            EXPECT_TRUE(dialogs.CallsOf(gui::ScriptedDialogs::Kind::Message).empty());
            if (c.check)
                c.check();
        }
    }

    // The printer set-up confirmed, printing into the PDF file `name` of the scratch folder.
    std::function<void()> PrintTo(const std::string& name) {
        return [this, name] {
            dialogs.printerSetups.push_back(true);
            dialogs.printFiles.push_back(FromPath(scratch / name));
        };
    }
    std::function<void()> PrintedOnePage(const std::string& name) {
        return [this, name] { EXPECT_EQ(PdfPageCount(scratch / name), 1); };
    }
    // The file `name` of the scratch folder chosen in the save dialog.
    std::function<void()> SaveAs(const std::string& name) {
        return [this, name] { dialogs.fileNames.push_back(FromPath(scratch / name)); };
    }

    // The window as built, and after Open of a file it cannot read: the commands run on what
    // it holds, and its charts stay empty with the axes they had.
    void RunOnAWindowThatReadNothing(const std::vector<Command>& commands,
                                     const std::filesystem::path& unreadable) {
        for (const bool opened : {false, true}) {
            if (opened)
                OpenFromMain(unreadable);
            Tested().show();
            QCoreApplication::processEvents();
            std::vector<AxisBounds> axes;
            for (const gui::Chart* chart : Charts())
                axes.push_back(chart->LeftAxis());
            RunCommands(commands, opened ? " after a failed read" : "");
            for (size_t index = 0; index < axes.size(); ++index) {
                EXPECT_NEAR(Charts()[index]->LeftAxis().minimum, axes[index].minimum, 1e-9);
                EXPECT_NEAR(Charts()[index]->LeftAxis().maximum, axes[index].maximum, 1e-9);
                EXPECT_EQ(Charts()[index]->PointCount(), 0) << index;
            }
            Tested().hide();
        }
    }

    // Each chart on its own tab zoomed far out and back (ZoomFarOutAndBack) with its window's
    // Zoom Out and Zoom 100% buttons, given in the order of the charts.
    void ZoomEveryChartFarOut(const std::vector<std::pair<const char*, const char*>>& buttons) {
        Tested().show();
        auto* pages = Tested().findChild<QTabWidget*>("PageControl1");
        for (size_t index = 0; index < buttons.size(); ++index) {
            const auto& [zoomOut, zoom100] = buttons[index];
            pages->setCurrentIndex(static_cast<int>(index) + 1);
            QCoreApplication::processEvents();
            SCOPED_TRACE(zoomOut);
            ZoomFarOutAndBack(
                *Charts()[index], [&] { Trigger(zoomOut); }, [&] { Trigger(zoom100); });
        }
        Tested().hide();
    }
};

} // namespace tarvio::test
