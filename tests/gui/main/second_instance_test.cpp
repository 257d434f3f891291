#include "core/main/single_instance_lock.h"
#include "support/test_folders.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace tarvio::gui::test {
namespace {

TEST(SecondInstance, EndsAtOnceWithoutShowingAnythingWhileTheFirstRuns) {
    tarvio::test::ScratchFolder runtime;
    // The lock is in the user data folder, whatever the runtime folder.
    const auto userData = runtime / "config" / "Tarvio User Software";
    std::filesystem::create_directories(userData);
    const SingleInstanceLock first(userData / kSingleInstanceName);
    ASSERT_FALSE(first.HeldElsewhere());

    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.Path().string()));
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString((runtime / "config").string()));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    second.setProcessEnvironment(environment);
    second.start(QString::fromStdString((tarvio::test::BuiltProgramFolder() / "tarvio").string()),
                 {});
    // A generous bound only so that a broken lock cannot hang the test run.
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardOutput().isEmpty());
    EXPECT_FALSE(std::filesystem::exists(userData / "QorbelTarvio.ini"));
}

} // namespace
} // namespace tarvio::gui::test
