// What killed saves leave beside a file goes with the next save of that file, and nothing else
// does.
#include "core/documents/failing_stream.h"
#include "core/documents/replacing_file.h"
#include "support/platform.h"
#include "support/test_folders.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace tarvio {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Sixteen digits, the length of the middle part in the names that a save removes.
constexpr char kDigits[] = "0123456789abcdef";

// What stands under the name: OthersFile is a file handed to another user, and Link is a symbolic
// link to "victim".
enum class Kind { File, Folder, Link, OthersFile };

struct Left {
    // Borrowed, so a name built at run time has to outlive the case that points to it.
    const char* name;
    Kind kind;
    std::chrono::minutes age;
    bool removed;
};

void Plant(const fs::path& folder, const Left& left) {
    const fs::path path = folder / left.name;
    switch (left.kind) {
    case Kind::File:
    case Kind::OthersFile:
        test::WriteBytes(path, "left by a killed save");
        break;
    case Kind::Folder:
        fs::create_directory(path);
        break;
    case Kind::Link:
        fs::create_symlink("victim", path);
        break;
    }
    // Windows' C library sets no times of a folder: there it stays young.
    std::error_code folderTime;
    // A folder's time is set with an error code, so a refusal is passed over. A link's time is not
    // set at all, because last_write_time follows links and would change "victim" instead.
    if (left.kind == Kind::Folder)
        fs::last_write_time(path, fs::file_time_type::clock::now() - left.age, folderTime);
    else if (left.kind != Kind::Link)
        fs::last_write_time(path, fs::file_time_type::clock::now() - left.age);
#ifndef _WIN32
    if (left.kind == Kind::OthersFile) {
        // A failed ASSERT in a helper only leaves the helper: the test is marked as failed but
        // goes on to the next case.
        ASSERT_EQ(::lchown(path.c_str(), 4242, 4242), 0);
    }
#endif
}

TEST(AbandonedSaves, ASaveRemovesOnlyItsOwnFilesOfSavesKilledAnHourAgo) {
    const std::string part = std::string(".") + kDigits + ".part";
    const std::string a = "a.proj" + part;
    // The ages of 61 and 59 minutes stand on either side of the one-hour limit. The names that
    // must stay differ from a save's name in one respect each, such as 15 or 17 digits, a "g",
    // capitals, or text before or after.
    std::vector<Left> cases = {
        {a.c_str(), Kind::File, 61min, true},
        {"a.proj.00000000deadbeef.part", Kind::File, 24h * 30, true},
        // A save of the same file that may still be running.
        {"a.proj.1111111111111111.part", Kind::File, 59min, false},
        // Another file's, or not a save's name at all.
        {"b.proj.0123456789abcdef.part", Kind::File, 2h, false},
        {"xa.proj.0123456789abcdef.part", Kind::File, 2h, false},
        {"a.proj.0123456789abcde.part", Kind::File, 2h, false},
        {"a.proj.0123456789abcdefa.part", Kind::File, 2h, false},
        {"a.proj.0123456789abcdeg.part", Kind::File, 2h, false},
        {"a.proj.ABCDEF0123456789.part", Kind::File, 2h, false},
        {"a.proj.0123456789abcdef.part.keep", Kind::File, 2h, false},
        {"a.proj.0123456789abcdef", Kind::File, 2h, false},
        {"a.proj.2222222222222222.part", Kind::Folder, 2h, false},
    };
#ifndef _WIN32
    cases.push_back({"a.proj.3333333333333333.part", Kind::Link, 0min, false});
    // Only root can give a file to another user.
    if (::geteuid() == 0)
        cases.push_back({"a.proj.4444444444444444.part", Kind::OthersFile, 2h, false});
#endif
    test::ScratchFolder folder;
    test::WriteBytes(folder / "a.proj", "old");
    test::WriteBytes(folder / "victim", "victim");
    for (const Left& left : cases)
        Plant(folder.Path(), left);

    ASSERT_TRUE(WriteFileReplacing(folder / "a.proj", "new"));
    EXPECT_EQ(test::ReadBytes(folder / "a.proj"), "new");
    EXPECT_EQ(test::ReadBytes(folder / "victim"), "victim");
    // Starts with "a.proj" and "victim", then adds each case that must stay. Comparing this with
    // the folder's whole count also catches a temporary file that the new save itself left behind.
    size_t kept = 2;
    for (const Left& left : cases) {
        // symlink_status looks at the link itself; exists on the plain path would answer for its
        // target.
        EXPECT_EQ(fs::exists(fs::symlink_status(folder / left.name)), !left.removed) << left.name;
        kept += !left.removed;
    }
    EXPECT_EQ(static_cast<size_t>(
                  std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator())),
              kept);

    // A save that fails removes nothing.
    fs::last_write_time(folder / "a.proj.1111111111111111.part",
                        fs::file_time_type::clock::now() - 2h);
    // The file last made two hours old would now go with a successful save. This one passes on a
    // single byte of "newer" and fails, so both the old content and that file have to remain.
    ReplacingFile failing(test::FailingAfter(1));
    ASSERT_TRUE(failing.Open(folder / "a.proj"));
    failing.Write("newer");
    EXPECT_FALSE(failing.Commit());
    EXPECT_EQ(test::ReadBytes(folder / "a.proj"), "new");
    EXPECT_TRUE(fs::exists(folder / "a.proj.1111111111111111.part"));
}

} // namespace
} // namespace tarvio
