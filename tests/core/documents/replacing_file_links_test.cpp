// Saving through links: a chain that never ends is an error, and a link that someone else
// planted in a folder everyone may write is not followed. POSIX only: symbolic links.
#include "core/documents/replacing_file.h"
#include "support/platform.h"
#include "support/test_folders.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace tarvio {
namespace {

namespace fs = std::filesystem;

// Every name of the folder with what it holds: a link's target, a file's bytes.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    // The iterator does not descend into links to folders, so a link is listed but what lies
    // behind it is not.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path name = entry.path().lexically_relative(folder);
        // Links have to be tested first: is_regular_file follows them, which would list a link as
        // its target and raise an error on a chain without end.
        if (entry.is_symlink())
            contents[name.string()] = "-> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_regular_file())
            contents[name.string()] = test::ReadBytes(entry.path());
        else
            contents[name.string()] = "folder";
    }
    return contents;
}

// "a.proj" and the links after it, the last of them naming the file "file".
std::function<void(const fs::path&)> ChainOfLinks(int links) {
    return [links](const fs::path& folder) {
        test::WriteBytes(folder / "file", "old");
        // For three links, "a.proj" names "l1", "l1" names "l2" and "l2" names "file"; for one,
        // "a.proj" names "file" directly.
        for (int i = 0; i < links; ++i)
            fs::create_symlink(i + 1 == links ? "file" : "l" + std::to_string(i + 1),
                               folder / (i == 0 ? "a.proj" : "l" + std::to_string(i)));
    };
}

TEST(ReplacingFileLinks, AChainOfLinksThatNeverEndsIsAnErrorAndChangesNothing) {
    TARVIO_POSIX_ONLY("symbolic links");
    const struct {
        const char* name;
        std::function<void(const fs::path&)> plant;
        bool saved;
    } cases[] = {
        {"link to itself", [](const fs::path& f) { fs::create_symlink("a.proj", f / "a.proj"); },
         false},
        {"two links to each other",
         [](const fs::path& f) {
             fs::create_symlink("b.proj", f / "a.proj");
             fs::create_symlink("a.proj", f / "b.proj");
         },
         false},
        // The system follows up to 40 links, and so does a save.
        {"40 links to a file", ChainOfLinks(40), true},
        {"41 links to a file", ChainOfLinks(41), false},
    };
    for (const auto& c : cases) {
        test::ScratchFolder folder;
        c.plant(folder.Path());
        // Taken before the save, so that afterwards only "file" may differ. The comparison also
        // shows that the links are still links and that no temporary file was left.
        auto expected = Contents(folder.Path());
        if (c.saved)
            expected["file"] = "new";
        // Cleared so that a value left by an earlier call cannot pass for the error of this save.
        errno = 0;
        EXPECT_EQ(WriteFileReplacing(folder / "a.proj", "new"), c.saved) << c.name;
        if (!c.saved) {
            EXPECT_EQ(errno, ELOOP) << c.name;
        }
        EXPECT_EQ(Contents(folder.Path()), expected) << c.name;
    }
}

#ifndef _WIN32
// Any number other than root's will do, as chown does not ask for an existing account.
constexpr uid_t kOtherUser = 4242;
#endif

TEST(ReplacingFileLinks, ALinkOfAnotherUserInAFolderEveryoneMayWriteIsNotFollowed) {
    TARVIO_POSIX_ONLY("symbolic links and their owners");
#ifndef _WIN32
    // Giving a link or a folder to another user takes root's rights, so the cases cannot be set up
    // without them.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can plant a link of another user";
    const uid_t self = ::geteuid();
    // A link is refused only when three things meet: the folder is sticky, everyone may write to
    // it, and the link belongs neither to the saving user nor to the folder's owner. The first
    // case meets all three; each of the others lacks one and is followed.
    const struct {
        const char* name;
        fs::perms folderRights;
        uid_t folderOwner;
        uid_t linkOwner;
        bool followed;
    } cases[] = {
        {"another's link in a sticky folder everyone may write",
         fs::perms::all | fs::perms::sticky_bit, self, kOtherUser, false},
        {"own link there", fs::perms::all | fs::perms::sticky_bit, kOtherUser, self, true},
        {"the folder owner's link there", fs::perms::all | fs::perms::sticky_bit, kOtherUser,
         kOtherUser, true},
        {"another's link in a folder everyone may write", fs::perms::all, self, kOtherUser, true},
        {"another's link in a sticky folder of the group",
         fs::perms::owner_all | fs::perms::group_all | fs::perms::sticky_bit, self, kOtherUser,
         true},
    };
    for (const auto& c : cases) {
        test::ScratchFolder scratch;
        const fs::path shared = scratch / "shared";
        test::WriteBytes(scratch / "victim.proj", "victim");
        fs::create_directory(shared);
        // The target is resolved from the folder that holds the link, so it leads out of "shared"
        // to the file beside it.
        fs::create_symlink("../victim.proj", shared / "a.proj");
        // lchown changes the link itself; chown would follow it and change the owner of
        // "victim.proj".
        ASSERT_EQ(::lchown((shared / "a.proj").c_str(), c.linkOwner, c.linkOwner), 0) << c.name;
        ASSERT_EQ(::chown(shared.c_str(), c.folderOwner, c.folderOwner), 0) << c.name;
        // Set explicitly because the rights given by create_directory are cut by the umask, which
        // could take away the right of everyone to write.
        fs::permissions(shared, c.folderRights);
        auto expected = Contents(scratch.Path());
        // A followed link stays as it is, and the new bytes arrive in its target.
        if (c.followed)
            expected["victim.proj"] = "new";
        errno = 0;
        EXPECT_EQ(WriteFileReplacing(shared / "a.proj", "new"), c.followed) << c.name;
        if (!c.followed) {
            // The refusal has an error of its own, distinct from the ELOOP of an endless chain.
            EXPECT_EQ(errno, EACCES) << c.name;
        }
        EXPECT_EQ(Contents(scratch.Path()), expected) << c.name;
    }
#endif
}

} // namespace
} // namespace tarvio
