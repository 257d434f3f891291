#include "gui/main/given_file.h"
#include "main_window_fixture.h"

#include <QDialog>
#include <QElapsedTimer>

namespace tarvio::gui::test {
namespace {

// Runs events until the condition holds, for at most a few seconds.
template <class Condition> bool RunEventsUntil(Condition condition) {
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    return condition();
}

TEST(GivenFile, IsTheOnlyArgumentMadeAbsolute) {
    struct Case {
        std::vector<const char*> arguments;
        std::optional<std::filesystem::path> file;
    };
    const auto here = std::filesystem::current_path();
    const std::vector<Case> cases = {
        {{"tarvio"}, std::nullopt},
        {{"tarvio", "school.proj"}, here / "school.proj"},
        {{"tarvio", "../Jobs/school.proj"}, here / "../Jobs/school.proj"},
        {{"tarvio", "/srv/Jobs/school.proj"}, "/srv/Jobs/school.proj"},
        {{"tarvio", "a.proj", "b.proj"}, std::nullopt},
        {{"tarvio", ""}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GivenFile(static_cast<int>(c.arguments.size()), c.arguments.data()), c.file)
            << c.arguments.size() << " arguments, the last " << c.arguments.back();
}

TEST_F(MainWindowTest, AGivenProjectIsOpenedAsOpenWouldWithoutItsDialog) {
    Start();
    const auto path = ProjectFile("school.proj", {u"Riser A", u"Riser B"});
    EXPECT_TRUE(window->OpenFileFromCommandLine(path));
    EXPECT_TRUE(dialogs.CallsOf(Kind::Open).empty());
    EXPECT_EQ(Title(), "Tarvio User Software - " + path.string());
    EXPECT_EQ(Status(), "Project opened");
    const auto tree = TreeTexts();
    EXPECT_EQ(std::count(tree.begin(), tree.end(), "Branch: Riser B (New branch)"), 1);
}

TEST_F(MainWindowTest, AGivenProjectAsksToSaveTheUnsavedOneFirst) {
    Start();
    const auto first = ProjectFile("first.proj", {u"Riser A"});
    ASSERT_TRUE(window->OpenFileFromCommandLine(first));
    window->Project().Name = u"Changed";
    window->Project().Modified = true;
    dialogs.answers.push_back(true);
    const auto second = ProjectFile("second.proj", {u"Riser B"});
    EXPECT_TRUE(window->OpenFileFromCommandLine(second));
    const auto questions = dialogs.CallsOf(Kind::Question);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(ToUtf8(questions[0].text), "Save now?");
    TProject saved;
    ASSERT_TRUE(ReadProject(first, saved));
    EXPECT_EQ(saved.Name, u"Changed");
    EXPECT_EQ(Title(), "Tarvio User Software - " + second.string());
}

TEST_F(MainWindowTest, AGivenFileThatCannotBeReadChangesNothing) {
    Start();
    EXPECT_TRUE(window->OpenFileFromCommandLine(scratch / "missing.proj"));
    EXPECT_EQ(Title(), "Tarvio User Software - New project");
    EXPECT_EQ(Status(), "New project");
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Error - cannot open file\n" +
                                       (scratch / "missing.proj").string() + " | Error"});
}

TEST_F(MainWindowTest, AGivenRecordFileIsNamedAndLeavesTheProjectAsItWas) {
    Start();
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"day.reco", "Open record file"},
        {"DAY.QREC", "Open quick record file"},
    };
    for (const auto& [name, caption] : cases) {
        dialogs.calls.clear();
        const auto path = scratch / name;
        tarvio::test::WriteBytes(path, "");
        EXPECT_TRUE(window->OpenFileFromCommandLine(path));
        const auto messages = dialogs.CallsOf(Kind::Message);
        ASSERT_EQ(messages.size(), 1u) << name;
        EXPECT_EQ(ToUtf8(messages[0].text), path.string() + "\nThis file cannot be opened yet");
        EXPECT_EQ(ToUtf8(messages[0].caption), caption);
        EXPECT_EQ(Title(), "Tarvio User Software - New project");
    }
}

TEST_F(MainWindowTest, AGivenProjectWaitsWhileOpenIsDisabled) {
    Start();
    auto* open = Child<QAction>("actOpenPrjFile");
    open->setEnabled(false);
    const auto path = ProjectFile("school.proj", {u"Riser A"});
    OpenWhenFree(*window, path);
    QApplication::processEvents();
    EXPECT_EQ(Title(), "Tarvio User Software - New project");
    open->setEnabled(true);
    EXPECT_TRUE(
        RunEventsUntil([&] { return Title() == "Tarvio User Software - " + path.string(); }));
}

TEST_F(MainWindowTest, AGivenProjectWaitsWhileADialogIsUp) {
    Start();
    QDialog dialog(window.get());
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    const auto path = ProjectFile("school.proj", {u"Riser A"});
    EXPECT_FALSE(window->OpenFileFromCommandLine(path));
    OpenWhenFree(*window, path);
    QApplication::processEvents();
    EXPECT_EQ(Title(), "Tarvio User Software - New project");
    dialog.close();
    EXPECT_TRUE(
        RunEventsUntil([&] { return Title() == "Tarvio User Software - " + path.string(); }));
}

} // namespace
} // namespace tarvio::gui::test
