#pragma once

#include "core/common/text.h"
#include "core/common/user_locale.h"
#include "gui/main/program_windows.h"
#include "gui/platform/scripted_dialogs.h"
#include "support/qt_application.h"
#include "support/scoped_globals.h"
#include "support/test_folders.h"

#include <QAction>
#include <QStatusBar>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace tarvio::test {

// The program's windows started on the built program folder, the user data folder in a scratch
// folder, every dialog scripted, flows in l/h and pressures in kPa; the tests drive one of the
// windows the main window opens.
class ProgramWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureApplication();
        setenv("XDG_CONFIG_HOME", (scratch / "config").c_str(), 1);
        windows = std::make_unique<gui::ProgramWindows>(dialogs);
        windows->Start();
        windows->mainF->show();
        CurrentPressure.unit = 2;
        CurrentFlow.unit = 5;
        dialogs.calls.clear();
    }
    void TearDown() override { windows.reset(); }

    // The window the tests drive; its actions and its status line are found by name.
    virtual QWidget& Tested() = 0;

    void Trigger(const char* name) {
        auto* action = Tested().findChild<QAction*>(name);
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }
    std::string Status() {
        return Tested().findChild<QStatusBar*>("StatusBar1")->currentMessage().toStdString();
    }
    // The texts of the messages and questions shown, in order.
    std::vector<Text> Shown() const {
        std::vector<Text> texts;
        for (const auto& call : dialogs.calls)
            if (call.kind == gui::ScriptedDialogs::Kind::Message ||
                call.kind == gui::ScriptedDialogs::Kind::Question)
                texts.push_back(call.text);
        return texts;
    }
    // The main window's command `action` with the file chosen in its dialog; the window it
    // shows is closed again at once.
    void OpenThroughMain(const char* action, const std::filesystem::path& path) {
        dialogs.fileNames.push_back(FromPath(path));
        windows->mainF->findChild<QAction*>(action)->trigger();
    }

    ScratchFolder scratch;
    gui::ScriptedDialogs dialogs;
    ScopedProgramFolder programFolder{BuiltProgramFolder() / ""};
    ScopedLocale locale{UserLocale{}};
    ScopedMessageCatalogue catalogue{0};
    ScopedPressureUnit pressureUnit;
    ScopedFlowUnit flowUnit;
    ScopedValve currentValve{CurrentValve};
    ScopedValve recordValve2{RecordValve2};
    std::unique_ptr<gui::ProgramWindows> windows;
};

} // namespace tarvio::test
