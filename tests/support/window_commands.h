#pragma once

#include "gui/platform/chart.h"
#include "support/pdf_file.h"
#include "support/program_windows_fixture.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace tarvio::test {

// The buttons of a chart's tool bar, by name.
struct ChartButtonNames {
    const char* zoomIn;
    const char* zoomOut;
    const char* zoom100;
    const char* title;
    const char* print;
    const char* exportPng;
    const char* exportSvg;
    const char* copy;
};

// An export command of a window's File menu, the extension it writes and its dialog's filter.
struct ExportCommandName {
    const char* command;
    const char* extension;
    const char16_t* filter;
};

// What a printed chart shows: its title, its axis title, the label of its first reading and
// a part of the header line above it.
struct ChartWords {
    const char* title;
    const char* axis;
    const char* firstLabel;
    const char* header;
};

// A command by name and the text it shows.
struct ShownText {
    const char* name;
    const char* text;
};

// A window of the program's windows with a table and three charts on the tabs after it: the
// records window or the quick records window, as Kind tells.
//
// Kind holds: Window, the window's class (its ChartOf gives the charts by ChartIndex, in the
// order of their tabs); Grid, the class of its table; Of(windows), the window among the
// program's windows; kGrid, the table's name; kOpenFromMain, the main window's command that opens
// a file in it; kCharts, the buttons of each chart in tab order; kExtension, of the files it
// opens; WriteFile(path, count), a file of `count` readings; Count(window), the readings it
// holds.
template <class Kind> class WindowCommandsTest : public ProgramWindowsTest {
protected:
    using ChartIndex = typename Kind::Window::ChartIndex;

    typename Kind::Window& Window() { return Kind::Of(*windows); }
    QWidget& Tested() override { return Window(); }
    gui::Chart& ChartOf(ChartIndex index) { return Window().ChartOf(index); }
    // The charts in the order of their tabs.
    std::vector<gui::Chart*> Charts() {
        std::vector<gui::Chart*> charts;
        for (size_t index = 0; index < std::size(Kind::kCharts); ++index)
            charts.push_back(&ChartOf(static_cast<ChartIndex>(index)));
        return charts;
    }
    typename Kind::Grid& Grid() {
        return *Window().template findChild<typename Kind::Grid*>(Kind::kGrid);
    }
    // A cell of the table below its heading row.
    std::string Cell(int row, int column) {
        return Grid().model()->index(row, column).data().toString().toStdString();
    }
    std::string Heading(int column) {
        return Grid().model()->headerData(column, Qt::Horizontal).toString().toStdString();
    }

    // The main window's command that opens the file in the window, chosen in its dialog.
    void OpenFromMain(const std::filesystem::path& path) {
        OpenThroughMain(Kind::kOpenFromMain, path);
    }
    // A file of `count` readings in the scratch folder, the window's extension after `name`.
    std::filesystem::path File(const std::string& name, int count) {
        const auto path = scratch / (name + Kind::kExtension);
        EXPECT_TRUE(Kind::WriteFile(path, count)) << path;
        return path;
    }

    // The window shown on the tab of a chart, as the user sees it when pressing its buttons.
    void ShowChartTab(size_t chart) {
        Tested().show();
        Tested()
            .template findChild<QTabWidget*>("PageControl1")
            ->setCurrentIndex(static_cast<int>(chart) + 1);
        QCoreApplication::processEvents();
    }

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
};

} // namespace tarvio::test
