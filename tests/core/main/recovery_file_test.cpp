/*
 * Checks the copy of a project kept for recovery, which is a pair of files: the project and the
 * path of the file it belongs to. WriteRecovery makes the pair, RecoveredOrigin reads whose it is
 * and RemoveRecovery ends it. No value from RecoveredOrigin means that nothing is kept, whereas an
 * empty path means a kept project that belongs to no file. RecoveryWait spaces the writes a minute
 * apart.
 */
#include "core/main/recovery_file.h"
#include "core/project/project_file.h"
#include "support/test_folders.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

namespace fs = std::filesystem;

class RecoveryFileTest : public ::testing::Test {
protected:
    TProject Project() const {
        TProject project;
        project.Name = u"School";
        project.Branches[++project.Branch_Count].Name = u"Riser A";
        return project;
    }
    test::ScratchFolder scratch;
    // Built from scratch, so it must stay declared after it: members are initialised in the order
    // of declaration.
    const RecoveryFiles files = RecoveryFilesIn(scratch / "user");
};

TEST_F(RecoveryFileTest, KeepsTheProjectAndTheFileItBelongsToUntilRemoved) {
    EXPECT_FALSE(RecoveredOrigin(files));
    // The letter outside ASCII must survive the way through the origin file.
    const fs::path origin = scratch / "jobs" / "škola.proj";
    ASSERT_TRUE(WriteRecovery(files, Project(), origin));
    EXPECT_EQ(files.project.parent_path(), scratch / "user");
    EXPECT_EQ(RecoveredOrigin(files), origin);
    TProject kept;
    ASSERT_EQ(ReadProject(files.project, kept), DocumentRead::Whole);
    EXPECT_EQ(kept.Branches[1].Name, u"Riser A");

    // A new project belongs to no file; a later write replaces both.
    TProject changed = Project();
    changed.Name = u"Hospital";
    ASSERT_TRUE(WriteRecovery(files, changed, {}));
    EXPECT_EQ(RecoveredOrigin(files), fs::path());
    ASSERT_EQ(ReadProject(files.project, kept), DocumentRead::Whole);
    EXPECT_EQ(kept.Name, u"Hospital");

    RemoveRecovery(files);
    EXPECT_FALSE(RecoveredOrigin(files));
    EXPECT_FALSE(fs::exists(files.project));
    EXPECT_FALSE(fs::exists(files.origin));
    // A second removal, with both files already gone, must pass quietly.
    RemoveRecovery(files);
}

TEST_F(RecoveryFileTest, AKeptProjectWithoutItsNameFileBelongsToNoFile) {
    ASSERT_TRUE(WriteRecovery(files, Project(), scratch / "school.proj"));
    fs::remove(files.origin);
    EXPECT_EQ(RecoveredOrigin(files), fs::path());
}

TEST_F(RecoveryFileTest, NothingIsKeptWithoutAFolder) {
    const RecoveryFiles none = RecoveryFilesIn({});
    EXPECT_FALSE(WriteRecovery(none, Project(), {}));
    EXPECT_FALSE(RecoveredOrigin(none));
}

TEST(RecoveryWait, WritesAtOnceAfterAQuietMinuteElseAtItsEnd) {
    using std::chrono::milliseconds;
    using std::chrono::seconds;
    // Taken once and passed in, so the waits come out exact however long the test runs.
    const auto now = std::chrono::steady_clock::now();
    struct Case {
        std::optional<std::chrono::steady_clock::duration> sinceLast;
        milliseconds wait;
    };
    // The wait is what is left of 60 seconds since the last write: after 12500 ms it is 47500 ms.
    // With no write yet it is 0.
    const Case cases[] = {
        {std::nullopt, milliseconds(0)},   {seconds(60), milliseconds(0)},
        {seconds(3600), milliseconds(0)},  {seconds(59), milliseconds(1000)},
        {seconds(0), milliseconds(60000)}, {milliseconds(12500), milliseconds(47500)},
    };
    for (const Case& c : cases) {
        std::optional<std::chrono::steady_clock::time_point> last;
        if (c.sinceLast)
            last = now - *c.sinceLast;
        EXPECT_EQ(RecoveryWait(last, now), c.wait)
            << (c.sinceLast ? std::chrono::duration_cast<milliseconds>(*c.sinceLast).count() : -1);
    }
}

} // namespace
} // namespace tarvio
