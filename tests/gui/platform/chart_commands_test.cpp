/*
 * Runs the print command of a chart's tool bar with scripted dialogs and checks the file written
 * and the messages shown. SetUp connects the buttons to the commands, and Print queues the answers
 * before it triggers the button, because the dialogs are answered while the command runs.
 */
#include "core/settings/settings.h"
#include "gui/platform/chart.h"
#include "gui/platform/chart_commands.h"
#include "gui/platform/qt_text.h"
#include "gui/platform/scripted_dialogs.h"
#include "support/qt_application.h"
#include "support/scoped_globals.h"
#include "support/test_folders.h"

#include <QAction>
#include <QToolBar>
#include <filesystem>
#include <gtest/gtest.h>

namespace tarvio::gui {
namespace {

using Kind = ScriptedDialogs::Kind;

// A chart with its tool bar's buttons run by the commands, in a window of its own.
class ChartCommandsTest : public testing::Test {
protected:
    // Before the fixture's window is made.
    static void SetUpTestSuite() { tarvio::test::EnsureApplication(); }
    void SetUp() override {
        // The window owns the chart and the tool bar as their parent, so the plain pointers need
        // no delete.
        chart = new Chart(Chart::Kind::Line, Qt::blue, &window);
        chart->SetPoints({{0, 1, u"a"}, {1, 2, u"b"}});
        auto* tools = new QToolBar(&window);
        // The tests reach printing as buttons[4], the fifth name here, so the order must stay in
        // step with them.
        buttons = AddChartButtons(*tools, {"ZoomIn", "ZoomOut", "Zoom100", "Title", "Print"});
        commands.Connect(buttons, *chart, settings);
    }
    void Print(const std::optional<std::filesystem::path>& pdf) {
        dialogs.printerSetups.push_back(true);
        // Without a path the setup is confirmed but names no file.
        dialogs.printFiles.push_back(pdf ? std::optional<Text>(FromPath(*pdf)) : std::nullopt);
        buttons[4]->trigger();
    }

    tarvio::test::ScratchFolder scratch;
    tarvio::test::ScopedMessageCatalogue catalogue{0};
    ScriptedDialogs dialogs;
    Settings settings;
    QWidget window;
    Chart* chart = nullptr;
    ChartButtons buttons{};
    // Declared after the dialogs and the window it is built with, so it is destroyed before them.
    ChartCommands commands{dialogs, window};
};

TEST_F(ChartCommandsTest, ThePrinterKeepsItsSetupFromOnePrintToTheNext) {
    const auto pdf = scratch / "chart.pdf";
    Print(pdf);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    // With the first file gone, only the second print can make it exist again.
    std::filesystem::remove(pdf);
    // Confirmed without choosing again: the same printer, into the same file.
    Print(std::nullopt);
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_TRUE(dialogs.CallsOf(Kind::Message).empty());
}

TEST_F(ChartCommandsTest, ACancelledSetupPrintsNothingAndAFailedPrintSaysSo) {
    dialogs.printerSetups.push_back(false);
    buttons[4]->trigger();
    EXPECT_EQ(dialogs.CallsOf(Kind::PrinterSetup).size(), 1u);
    EXPECT_TRUE(dialogs.CallsOf(Kind::Message).empty());

    // The folder is never made, so the file cannot be created and one message is expected.
    Print(scratch / "missing folder" / "chart.pdf");
    const auto messages = dialogs.CallsOf(Kind::Message);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, u"Print error");
    EXPECT_EQ(messages[0].caption, u"Error");
}

} // namespace
} // namespace tarvio::gui
