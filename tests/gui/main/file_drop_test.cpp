#include "core/project/project_file.h"
#include "core/records/record_file.h"
#include "gui/main/file_drop.h"
#include "gui/main/main_window.h"
#include "support/program_windows_fixture.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QUrl>

namespace tarvio::gui::test {
namespace {

using Kind = ScriptedDialogs::Kind;

// Files dragged from a file manager onto the program's windows.
class FileDropTest : public tarvio::test::ProgramWindowsTest {
protected:
    QWidget& Tested() override { return *windows->mainF; }
    std::filesystem::path Project(const char* name) {
        TProject project;
        project.Name = FromUtf8(name);
        project.Branches[++project.Branch_Count].Name = u"Riser A";
        const auto path = scratch / name;
        EXPECT_TRUE(WriteProject(path, project));
        return path;
    }
    std::filesystem::path Record(const char* name, int32_t count) {
        RecordModel record;
        record.RecordCount = count;
        for (int32_t i = 0; i < count; ++i)
            record.RecordSet[static_cast<size_t>(i)] = {u"7.3.2014", u"10:00:00", u"1000", u"300",
                                                        u"20"};
        const auto path = scratch / name;
        EXPECT_TRUE(WriteRecordFile(path, record));
        return path;
    }
    // Drags the files over the control and drops them there; true when the drag was taken.
    bool Drop(QWidget* target, const std::vector<std::filesystem::path>& files) {
        QMimeData data;
        QList<QUrl> urls;
        for (const auto& file : files)
            urls << QUrl::fromLocalFile(QString::fromStdString(file.string()));
        data.setUrls(urls);
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        // The file opens once the drop is over.
        QTest::qWait(0);
        return drop.isAccepted();
    }
};

TEST_F(FileDropTest, AProjectDroppedAnywhereOnTheMainWindowOpensAsAFileGivenAtStart) {
    TMainF& main = *windows->mainF;
    auto* field = main.findChild<QLineEdit*>("editProjectName");
    const std::string before = field->text().toStdString();
    const auto path = Project("school.proj");
    ASSERT_TRUE(Drop(field, {path}));
    EXPECT_EQ(main.Project().FilePath, FromPath(path));
    EXPECT_EQ(main.Project().Branch_Count, 1);
    EXPECT_EQ(Status(), "Project opened");
    // The field shows the project opened, never the file's name as text.
    EXPECT_EQ(field->text().toStdString(), "school.proj");
    EXPECT_NE(before, "school.proj");
}

TEST_F(FileDropTest, OtherFilesAndSeveralFilesAreNotTaken) {
    TMainF& main = *windows->mainF;
    auto* tree = main.findChild<QWidget*>("treeviewProject");
    tarvio::test::WriteBytes(scratch / "notes.txt", "");
    EXPECT_FALSE(Drop(tree, {scratch / "notes.txt"}));
    EXPECT_FALSE(Drop(tree, {Project("a.proj"), Project("b.proj")}));
    EXPECT_TRUE(main.Project().FilePath.empty());
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(FileDropTest, ARecordDroppedOnTheRecordsWindowOpensThereAndAProjectWaitsForIt) {
    // The main window sends a dropped record to its window as a given file goes there.
    ASSERT_TRUE(Drop(windows->mainF.get(), {Record("day.reco", 3)}));
    EXPECT_EQ(windows->recordsF->Record().RecordCount, 3);
    EXPECT_EQ(dialogs.CallsOf(Kind::Modal).size(), 1u);

    // Onto the records window while it is shown: read there, as its own Open reads.
    dialogs.calls.clear();
    dialogs.modals.push_back([this](QDialog& shown) {
        EXPECT_TRUE(Drop(&shown, {Record("night.reco", 5)}));
        EXPECT_EQ(windows->recordsF->Record().RecordCount, 5);
        // A project waits until the window is closed.
        EXPECT_TRUE(Drop(&shown, {Project("school.proj")}));
        EXPECT_TRUE(windows->mainF->Project().FilePath.empty());
        return false;
    });
    OpenThroughMain("actOpenRecordFile", scratch / "day.reco");
    EXPECT_EQ(dialogs.CallsOf(Kind::Modal).size(), 1u);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !windows->mainF->Project().FilePath.empty(); }));
    EXPECT_EQ(windows->mainF->Project().FilePath, FromPath(scratch / "school.proj"));
}

} // namespace
} // namespace tarvio::gui::test
