#include "core/documents/user_folder.h"
#include "core/main/recovery_file.h"
#include "main_window_fixture.h"

#include <QTest>
#include <QTimer>

namespace tarvio::gui::test {
namespace {

// The main window over a user data folder of its own, where it keeps its unsaved project.
class RecoveryTest : public MainWindowTest {
protected:
    void OpenSchool() {
        Start();
        files = RecoveryFilesIn(UserDataFolder());
        path = ProjectFile("school.proj", {u"Riser A", u"Riser B", u"Riser C"});
        OpenThroughDialog(path);
    }
    // Branch n moved down, as from the tree.
    void MoveDown(int32_t n) {
        auto* tree = Child<QTreeWidget>("treeviewProject");
        tree->setCurrentItem(tree->topLevelItem(0)->child(2 + n));
        window->CmVyberPol();
        Trigger("actMoveBranchDown");
    }
    // The names of the kept project's branches; none when nothing is kept.
    std::vector<Text> Kept() {
        TProject kept;
        if (!RecoveredOrigin(files) || ReadProject(files.project, kept) != DocumentRead::Whole)
            return {};
        std::vector<Text> names;
        for (const TBranch& branch : kept.LiveBranches())
            names.push_back(branch.Name);
        return names;
    }
    bool Kept(std::vector<Text> names) { return Kept() == names; }

    RecoveryFiles files;
    std::filesystem::path path;
};

TEST_F(RecoveryTest, AConfirmedChangeIsKeptAtOnceThenAtMostOnceAMinuteUntilSaved) {
    OpenSchool();
    EXPECT_FALSE(RecoveredOrigin(files));
    MoveDown(1);
    EXPECT_TRUE(Kept({u"Riser B", u"Riser A", u"Riser C"}));
    EXPECT_EQ(RecoveredOrigin(files), path);

    // Within the minute the next change waits for its end.
    MoveDown(2);
    auto* timer = Child<QTimer>("recoveryTimer");
    ASSERT_TRUE(timer->isActive());
    EXPECT_GT(timer->remainingTime(), 0);
    EXPECT_TRUE(Kept({u"Riser B", u"Riser A", u"Riser C"}));
    // The minute ends while an edit waits on a page: that is not kept, and the change waits for
    // the end of the edit, then for the rest of the minute.
    Child<QLineEdit>("editBranchName")->setText("Typed");
    timer->start(0);
    EXPECT_TRUE(QTest::qWaitFor([timer] { return !timer->isActive(); }));
    EXPECT_TRUE(Kept({u"Riser B", u"Riser A", u"Riser C"}));
    Child<QPushButton>("diaBrCancel")->click();
    ASSERT_TRUE(timer->isActive());
    timer->start(0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Kept({u"Riser B", u"Riser C", u"Riser A"}); }));

    ASSERT_TRUE(window->actSaveExecute());
    EXPECT_FALSE(RecoveredOrigin(files));
    EXPECT_FALSE(std::filesystem::exists(files.origin));
}

TEST_F(RecoveryTest, UndoingBackToTheSavedProjectDropsWhatWasKept) {
    OpenSchool();
    MoveDown(1);
    ASSERT_TRUE(RecoveredOrigin(files));
    Trigger("actUndo");
    EXPECT_FALSE(RecoveredOrigin(files));
}

TEST_F(RecoveryTest, ClosingDropsWhatWasKeptUnlessTheWindowStaysOpen) {
    struct Case {
        const char* name;
        Dialogs::Answer answer;
        bool kept;
    };
    for (const Case c :
         {Case{"given up", Dialogs::Answer::No, false}, Case{"saved", Dialogs::Answer::Yes, false},
          Case{"cancelled", Dialogs::Answer::Cancel, true}}) {
        OpenSchool();
        MoveDown(1);
        ASSERT_TRUE(RecoveredOrigin(files)) << c.name;
        dialogs.answers.push_back(c.answer);
        window->close();
        EXPECT_EQ(RecoveredOrigin(files).has_value(), c.kept) << c.name;
        EXPECT_EQ(window->isVisible(), c.kept) << c.name;
    }
}

TEST_F(RecoveryTest, AtStartAKeptProjectIsOfferedAndYesOpensItModifiedAsItsOwnFile) {
    OpenSchool();
    MoveDown(1);
    // The run dies here: the next one finds what was kept.
    window.reset();
    Start();
    dialogs.calls.clear();
    dialogs.answers.push_back(true);
    window->OfferRecovery();
    const auto questions = dialogs.CallsOf(Kind::Question);
    ASSERT_EQ(questions.size(), 1u);
    const std::string question = ToUtf8(questions[0].text);
    const std::string start = "The program was not closed properly. Restore the unsaved project " +
                              path.string() + " of ";
    EXPECT_EQ(question.substr(0, start.size()), start);
    EXPECT_EQ(question.back(), '?');
    EXPECT_EQ(window->Project().Branches[1].Name, u"Riser B");
    EXPECT_TRUE(window->Project().Modified);
    EXPECT_EQ(Title(), "Tarvio User Software - " + path.string() + "*");
    EXPECT_FALSE(Enabled("actUndo"));
    // Save writes the project's own file.
    ASSERT_TRUE(window->actSaveExecute());
    TProject saved;
    ASSERT_EQ(ReadProject(path, saved), DocumentRead::Whole);
    EXPECT_EQ(saved.Branches[1].Name, u"Riser B");
    EXPECT_FALSE(RecoveredOrigin(files));
}

TEST_F(RecoveryTest, NoDropsTheKeptProjectAndANewOneIsOfferedAsANewProject) {
    Start();
    files = RecoveryFilesIn(UserDataFolder());
    AddConfirmedBranch("Boiler room");
    ASSERT_EQ(RecoveredOrigin(files), std::filesystem::path());
    window.reset();
    Start();
    dialogs.calls.clear();
    dialogs.answers.push_back(false);
    window->OfferRecovery();
    ASSERT_EQ(dialogs.CallsOf(Kind::Question).size(), 1u);
    EXPECT_NE(ToUtf8(dialogs.CallsOf(Kind::Question)[0].text).find("project New project of "),
              std::string::npos);
    EXPECT_FALSE(RecoveredOrigin(files));
    EXPECT_FALSE(window->Project().Modified);
    EXPECT_EQ(window->Project().Branch_Count, 1);

    // Nothing kept, nothing asked.
    dialogs.calls.clear();
    window->OfferRecovery();
    EXPECT_TRUE(dialogs.calls.empty());
}

} // namespace
} // namespace tarvio::gui::test
