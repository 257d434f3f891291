#pragma once

#include "core/common/program_folder.h"
#include "core/common/user_locale.h"
#include "core/lang/message_catalogue.h"
#include "core/project/project_file.h"
#include "core/units/flow.h"
#include "core/units/pressure.h"
#include "gui/main/main_window.h"
#include "gui/platform/scripted_dialogs.h"
#include "support/qt_application.h"
#include "support/scoped_globals.h"
#include "support/test_folders.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace tarvio::gui::test {

using Kind = ScriptedDialogs::Kind;
using tarvio::test::ScratchFolder;

using tarvio::test::EnsureApplication;

// A main window on the built program folder (or a copy of it to be spoiled), with the user data
// folder in a scratch folder and every dialog scripted.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureApplication();
        setenv("XDG_CONFIG_HOME", (scratch / "config").c_str(), 1);
    }
    // The window goes before the shared values it may have changed are put back.
    void TearDown() override { window.reset(); }

    // A copy of the built program folder that a test may spoil, made the program folder.
    std::filesystem::path OwnProgramFolder() {
        const auto folder = scratch / "program";
        std::filesystem::copy(tarvio::test::BuiltProgramFolder(), folder,
                              std::filesystem::copy_options::recursive);
        SetProgramFolder(folder / "");
        return folder;
    }

    // The window built, through its start-up sequence, and shown.
    TMainF& Start() {
        window = std::make_unique<TMainF>(dialogs);
        window->Start();
        window->show();
        return *window;
    }

    template <class T> T* Child(const char* name) {
        T* child = window->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    void Trigger(const char* name) { Child<QAction>(name)->trigger(); }
    // Selects the item of a list as the user would.
    void Choose(const char* list, const char* item) {
        auto* combo = Child<QComboBox>(list);
        const int index = combo->findText(QString::fromUtf8(item));
        ASSERT_GE(index, 0) << item;
        combo->setCurrentIndex(index);
    }
    bool Enabled(const char* name) { return Child<QAction>(name)->isEnabled(); }
    std::string Title() { return window->windowTitle().toStdString(); }
    std::string Status() { return window->statusBar()->currentMessage().toStdString(); }
    // The messages shown, each as "text | caption".
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const auto& call : dialogs.CallsOf(Kind::Message))
            texts.push_back(ToUtf8(call.text) + " | " + ToUtf8(call.caption));
        return texts;
    }

    // The tree's texts in tree order, whether expanded or not.
    std::vector<std::string> TreeTexts() {
        std::vector<std::string> texts;
        std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
            texts.push_back(item->text(0).toStdString());
            for (int i = 0; i < item->childCount(); ++i)
                walk(item->child(i));
        };
        auto* tree = Child<QTreeWidget>("treeviewProject");
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            walk(tree->topLevelItem(i));
        return texts;
    }

    // A project file with the named branches.
    std::filesystem::path ProjectFile(const std::string& name, std::vector<std::u16string> branches,
                                      bool commonValve = false) {
        TProject project;
        project.Name = u"School";
        project.Use_Main_Valve = commonValve;
        for (const auto& branch : branches) {
            TBranch& slot = project.Branches[++project.Branch_Count];
            slot.Name = branch;
            slot.Manufacturer = u"Kordal";
        }
        const auto path = scratch / name;
        EXPECT_TRUE(WriteProject(path, project));
        return path;
    }

    // Add branch, then the new branch named, given a valve of the catalogue and confirmed.
    void AddConfirmedBranch(const char* name = "Added") {
        Trigger("actAddBranch");
        Child<QLineEdit>("editBranchName")->setText(QString::fromUtf8(name));
        Choose("comboboxBranchManufacturer", "Calidor");
        Choose("comboboxBranchType", "CMV DN15");
        Child<QLineEdit>("editBranchInitialPresetting")->setText("2");
        Child<QPushButton>("diaBrOk")->click();
        EXPECT_FALSE(Child<QWidget>("diaSaveChangesBranch")->isVisibleTo(window.get()));
    }

    void OpenThroughDialog(const std::filesystem::path& path) {
        dialogs.fileNames.push_back(FromPath(path));
        Trigger("actOpenPrjFile");
    }

    ScratchFolder scratch;
    ScriptedDialogs dialogs;
    tarvio::test::ScopedProgramFolder programFolder{tarvio::test::BuiltProgramFolder() / ""};
    tarvio::test::ScopedLocale locale{UserLocale{}};
    tarvio::test::ScopedMessageCatalogue catalogue{0};
    tarvio::test::ScopedPressureUnit pressureUnit;
    tarvio::test::ScopedFlowUnit flowUnit;
    tarvio::test::ScopedValve projectValve{ProjectValve};
    tarvio::test::ScopedValve currentValve{CurrentValve};
    std::unique_ptr<TMainF> window;
};

} // namespace tarvio::gui::test
