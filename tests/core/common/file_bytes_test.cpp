#include "core/common/file_bytes.h"
#include "support/not_a_file.h"
#include "support/test_folders.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

using test::NotAFile;

TEST(ReadFileBytes, ReadsARegularFileWholeUpToTheLimit) {
    test::ScratchFolder folder;
    const std::string bytes("a\0b\r\n\xFF", 6);
    test::WriteBytes(folder / "small", bytes);
    EXPECT_EQ(ReadFileBytes(folder / "small"), bytes);
    test::WriteBytes(folder / "empty", "");
    EXPECT_EQ(ReadFileBytes(folder / "empty"), "");
    test::WriteBytes(folder / "limit", "head");
    std::filesystem::resize_file(folder / "limit", kMaxFileBytes);
    const auto limit = ReadFileBytes(folder / "limit");
    ASSERT_TRUE(limit);
    EXPECT_EQ(limit->size(), kMaxFileBytes);
    EXPECT_EQ(limit->substr(0, 4), "head");
    EXPECT_FALSE(ReadFileBytes(folder / "missing"));
}

class ReadFileBytesOf : public testing::TestWithParam<NotAFile> {};

TEST_P(ReadFileBytesOf, GivesNothing) {
    test::ScratchFolder folder;
    test::MakeNotAFile(GetParam(), folder / "file", "head");
    EXPECT_FALSE(ReadFileBytes(folder / "file"));
}

INSTANTIATE_TEST_SUITE_P(NotAFile, ReadFileBytesOf, testing::ValuesIn(test::kNotFiles));

#ifdef _WIN32
// Windows puts its devices at reserved names in every folder.
TEST(ReadFileBytes, GivesNothingForADeviceOnWindows) {
    test::ScratchFolder folder;
    for (const char* device : {"NUL", "CON", "CONIN$"}) {
        EXPECT_FALSE(ReadFileBytes(device)) << device;
        EXPECT_FALSE(ReadFileBytes(folder / device)) << device;
    }
    EXPECT_FALSE(ReadFileBytes(R"(\\.\NUL)"));
}
#endif

} // namespace
} // namespace tarvio
