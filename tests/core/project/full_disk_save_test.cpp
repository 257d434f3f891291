/*
 * Saves a small project onto a tiny mounted disk, then one too large for it, and checks that the
 * failed save reports false and leaves the first file byte for byte. The test is skipped where
 * mounting is not allowed.
 */
#include "core/project/project_file.h"
#include "support/platform.h"
#include "support/small_disk.h"
#include "support/test_folders.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

using test::SmallDisk;

TEST(FullDisk, SaveThatDoesNotFitKeepsThePreviousFile) {
    TARVIO_POSIX_ONLY("a tmpfs mount");
    test::ScratchFolder scratch;
    SmallDisk disk(scratch / "disk");
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    const auto file = scratch / "disk" / "a.proj";

    TProject small;
    small.Name = u"fits";
    ASSERT_TRUE(WriteProject(file, small));
    const std::string previous = test::ReadBytes(file);
    ASSERT_FALSE(previous.empty());

    TProject big;
    big.Branch_Count = 100;
    for (TBranch& slot : big.Branches)
        slot.Name = std::u16string(40, u'x');
    big.Modified = true;
    EXPECT_FALSE(WriteProject(file, big));
    EXPECT_TRUE(big.Modified);
    EXPECT_EQ(test::ReadBytes(file), previous);
    // Only a.proj is left, so no partly written file stays behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch / "disk"), {}), 1);
}

} // namespace
} // namespace tarvio
