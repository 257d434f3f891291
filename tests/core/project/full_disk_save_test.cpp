#include "project/project_file.h"
#include "support/test_folders.h"

#include <gtest/gtest.h>
#include <sys/mount.h>

namespace tarvio {
namespace {

// A 16 KiB file system, where mounting is allowed.
class SmallDisk {
public:
    explicit SmallDisk(const std::filesystem::path& folder) : folder_(folder) {
        std::filesystem::create_directory(folder_);
        mounted_ = ::mount("tarvio-test", folder_.c_str(), "tmpfs", 0, "size=16k") == 0;
    }
    ~SmallDisk() {
        if (mounted_)
            ::umount2(folder_.c_str(), MNT_DETACH);
    }
    bool Mounted() const { return mounted_; }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

TEST(FullDisk, SaveThatDoesNotFitKeepsThePreviousFile) {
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
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch / "disk"), {}), 1);
}

} // namespace
} // namespace tarvio
