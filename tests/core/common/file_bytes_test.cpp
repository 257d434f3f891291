#include "core/common/file_bytes.h"
#include "support/not_a_file.h"
#include "support/test_folders.h"

#include <algorithm>
#include <bit>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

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

// The bytes as 16-bit units in the machine's order, an odd last byte left out.
std::vector<char16_t> UnitsOf(const std::string& bytes) {
    std::vector<char16_t> units;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        units.push_back(static_cast<char16_t>(std::endian::native == std::endian::little
                                                  ? first | second << 8
                                                  : first << 8 | second));
    }
    return units;
}

// The units read and the slack of 0 after them, whatever an odd last byte was.
void ExpectUnits(const std::optional<FileUnits>& read, const std::string& bytes) {
    ASSERT_TRUE(read);
    const std::vector<char16_t> expected = UnitsOf(bytes);
    ASSERT_EQ(read->size, expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), read->units.get()));
    const char16_t* slack = read->units.get() + read->size;
    EXPECT_TRUE(std::all_of(slack, slack + kUnitSlack, [](char16_t unit) { return unit == 0; }));
}

TEST(ReadFileUnits, ReadsTheWholeUnitsInTheMachinesOrder) {
    test::ScratchFolder folder;
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"even", std::string("<\0A\0\xFE\xFF\n\0", 8)},
        {"odd", std::string("<\0A\0\xFF", 5)},
        {"one byte", std::string("\xFF", 1)},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::WriteBytes(folder / c.name, c.bytes);
        ExpectUnits(ReadFileUnits(folder / c.name), c.bytes);
    }
}

#ifdef __linux__
// A regular file that tells a size of 0 and holds more: the room grows as it is read, and keeps
// what it held.
TEST(ReadFileUnits, ReadsAFileLongerThanItsSize) {
    const std::filesystem::path file = "/proc/self/cmdline";
    ASSERT_EQ(std::filesystem::file_size(file), 0u);
    const auto bytes = ReadFileBytes(file);
    ASSERT_TRUE(bytes);
    ASSERT_GT(bytes->size(), 2u);
    ExpectUnits(ReadFileUnits(file), *bytes);
}
#endif

// The same limit as for the bytes: a file of kMaxFileBytes is read whole, one byte more is not.
TEST(ReadFileUnits, ReadsUpToTheLimit) {
    test::ScratchFolder folder;
    test::WriteBytes(folder / "limit", std::string("h\0", 2));
    std::filesystem::resize_file(folder / "limit", kMaxFileBytes);
    const auto limit = ReadFileUnits(folder / "limit");
    ASSERT_TRUE(limit);
    EXPECT_EQ(limit->size, kMaxFileBytes / 2);
    EXPECT_EQ(limit->units[0], std::endian::native == std::endian::little ? u'h' : u'\x6800');
    std::filesystem::resize_file(folder / "limit", kMaxFileBytes + 1);
    EXPECT_FALSE(ReadFileUnits(folder / "limit"));
    EXPECT_FALSE(ReadFileBytes(folder / "limit"));
    EXPECT_FALSE(ReadFileUnits(folder / "missing"));
}

class ReadFileBytesOf : public testing::TestWithParam<NotAFile> {};

TEST_P(ReadFileBytesOf, GivesNothing) {
    test::ScratchFolder folder;
    test::MakeNotAFile(GetParam(), folder / "file", "head");
    EXPECT_FALSE(ReadFileBytes(folder / "file"));
    EXPECT_FALSE(ReadFileUnits(folder / "file"));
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
