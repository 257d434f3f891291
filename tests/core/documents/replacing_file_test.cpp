/*
 * Saves files through ReplacingFile and WriteFileReplacing in scratch folders and checks what is
 * left on disk. A save runs Open, Write, Commit: new bytes gather in a file beside the target, and
 * the target changes only when Commit succeeds. The tests cover the plain path, then abandoned and
 * failing writes, links, names already taken, read-only files, pipes and non-ASCII names. They
 * compare the target's bytes, and usually count the folder's entries too, so that a leftover file
 * beside the target fails the test even when the content is right.
 */
#include "core/common/file_bytes.h"
#include "core/common/text.h"
#include "core/documents/failing_stream.h"
#include "core/documents/replacing_file.h"
#include "support/platform.h"
#include "support/test_folders.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace tarvio {
namespace {

// Counts directory entries without following or entering them: a link to nothing counts as one,
// and a subfolder's contents are not counted. The braces become a default directory_iterator,
// which is the end.
size_t FileCount(const std::filesystem::path& folder) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(ReplacingFile, ReplacesTheTargetOnCommit) {
    test::ScratchFolder folder;
    test::WriteBytes(folder / "a.proj", "old content");
    ReplacingFile file;
    ASSERT_TRUE(file.Open(folder / "a.proj"));
    file.Write("new");
    // Written but not committed, the new bytes must not be visible under the target's name yet.
    EXPECT_EQ(test::ReadBytes(folder / "a.proj"), "old content");
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(test::ReadBytes(folder / "a.proj"), "new");
    EXPECT_EQ(FileCount(folder.Path()), 1u);
}

TEST(ReplacingFile, AbandonedOrDroppedWritesLeaveTheTarget) {
    test::ScratchFolder folder;
    test::WriteBytes(folder / "a.proj", "old");
    {
        // The inner block ends the object's life while the second write is still uncommitted, so
        // the checks below see what its destructor left. Before that, the same object is abandoned
        // and opened again, which must work.
        ReplacingFile file;
        ASSERT_TRUE(file.Open(folder / "a.proj"));
        file.Write("new");
        file.Abandon();
        EXPECT_FALSE(file.Commit());
        ASSERT_TRUE(file.Open(folder / "a.proj"));
        file.Write("newer");
    }
    EXPECT_EQ(test::ReadBytes(folder / "a.proj"), "old");
    EXPECT_EQ(FileCount(folder.Path()), 1u);
}

TEST(ReplacingFile, StreamFailingHalfWayLeavesTheTarget) {
    test::ScratchFolder folder;
    test::WriteBytes(folder / "a.proj", "old");
    ReplacingFile file(test::FailingAfter(4));
    ASSERT_TRUE(file.Open(folder / "a.proj"));
    // Ten bytes go past the 4 given to FailingAfter. Nothing is checked at Write, so the failure
    // has to surface as a false Commit.
    file.Write("0123456789");
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(test::ReadBytes(folder / "a.proj"), "old");
    EXPECT_EQ(FileCount(folder.Path()), 1u);
}

TEST(ReplacingFile, CannotOpenAFolderOrInAMissingFolder) {
    test::ScratchFolder folder;
    ReplacingFile file;
    EXPECT_FALSE(file.Open(folder.Path()));
    EXPECT_FALSE(file.Open(folder / "missing" / "a.proj"));
    EXPECT_FALSE(WriteFileReplacing(folder / "missing" / "a.proj", "x"));
    // Zero entries also shows that the missing folder was not created by the failed attempts.
    EXPECT_EQ(FileCount(folder.Path()), 0u);
    EXPECT_TRUE(WriteFileReplacing(folder / "b.proj", "x"));
    EXPECT_EQ(test::ReadBytes(folder / "b.proj"), "x");
}

TEST(ReplacingFile, ReplacesTheFileALinkNamesAndKeepsItsRights) {
    TARVIO_POSIX_ONLY("symbolic links");
    test::ScratchFolder folder;
    namespace fs = std::filesystem;
    test::WriteBytes(folder / "a.proj", "old");
    fs::permissions(folder / "a.proj", fs::perms::owner_read | fs::perms::owner_write);
    // The link's text is relative, so it resolves from the folder the link lies in.
    fs::create_symlink("a.proj", folder / "link.proj");
    ASSERT_TRUE(WriteFileReplacing(folder / "link.proj", "new"));
    // Renaming the new file over the link itself would turn the link into a regular file and leave
    // a.proj with its old bytes.
    EXPECT_TRUE(fs::is_symlink(folder / "link.proj"));
    EXPECT_EQ(test::ReadBytes(folder / "a.proj"), "new");
    EXPECT_EQ(fs::status(folder / "a.proj").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(FileCount(folder.Path()), 2u);
}

// Names for the file beside the target: first the one something was planted at, then a fresh one.
ReplacingFile::NameSource PlantedThenFresh() {
    // The counter lives in the returned closure, so a new call of this function starts again with
    // "planted".
    return [drawn = 0]() mutable { return drawn++ == 0 ? "planted" : "fresh"; };
}

TEST(ReplacingFile, NeverWritesThroughWhatIsPlantedAtItsName) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        std::function<void(const fs::path& planted, const fs::path& victim)> plant;
        // Whether the victim exists once plant has run, and so whether it must exist after the
        // save: for the link to nothing, writing through the link would create it.
        bool victimExists;
    };
    // Only POSIX systems let anyone plant a link without special rights.
    const std::vector<Case> cases = {
#ifndef _WIN32
        {"link to a file",
         [](const fs::path& planted, const fs::path& victim) {
             test::WriteBytes(victim, "victim");
             fs::create_symlink(victim, planted);
         },
         true},
        {"link to nothing",
         [](const fs::path& planted, const fs::path& victim) {
             fs::create_symlink(victim, planted);
         },
         false},
#endif
        {"file of another save",
         [](const fs::path& planted, const fs::path&) { test::WriteBytes(planted, "other"); },
         false},
    };
    for (const Case& c : cases) {
        test::ScratchFolder folder;
        // Must match the name ReplacingFile builds, target name, drawn name and ".part"; otherwise
        // nothing stands in the way and the test proves nothing.
        const fs::path planted = folder / "a.proj.planted.part";
        const fs::path victim = folder / "victim";
        test::WriteBytes(folder / "a.proj", "old");
        c.plant(planted, victim);
        const std::string plantedBytes = test::ReadBytes(planted);

        ReplacingFile file(nullptr, PlantedThenFresh());
        ASSERT_TRUE(file.Open(folder / "a.proj")) << c.name;
        file.Write("new");
        ASSERT_TRUE(file.Commit()) << c.name;
        EXPECT_EQ(test::ReadBytes(folder / "a.proj"), "new") << c.name;
        EXPECT_EQ(fs::exists(victim), c.victimExists) << c.name;
        if (c.victimExists) {
            EXPECT_EQ(test::ReadBytes(victim), "victim") << c.name;
        }
        // symlink_status looks at the link itself; fs::exists on the path would follow it and
        // report the link to nothing as absent.
        EXPECT_TRUE(fs::exists(fs::symlink_status(planted))) << c.name;
        EXPECT_EQ(test::ReadBytes(planted), plantedBytes) << c.name;
        EXPECT_FALSE(fs::exists(folder / "a.proj.fresh.part")) << c.name;

        // When every name is taken the save fails and leaves everything as it was.
        ReplacingFile blocked(nullptr, [] { return "planted"; });
        // The source repeats one name for ever, so Open has to give up after some number of tries
        // instead of looping.
        EXPECT_FALSE(blocked.Open(folder / "a.proj")) << c.name;
        EXPECT_FALSE(blocked.Commit()) << c.name;
        EXPECT_EQ(test::ReadBytes(folder / "a.proj"), "new") << c.name;
        EXPECT_EQ(fs::exists(victim), c.victimExists) << c.name;
        // Three entries are a.proj, the planted link and the victim; two are a.proj and the
        // planted entry.
        EXPECT_EQ(FileCount(folder.Path()), c.victimExists ? 3u : 2u) << c.name;
    }
}

TEST(ReplacingFile, LeavesAReadOnlyFileAlone) {
    test::ScratchFolder folder;
    namespace fs = std::filesystem;
    test::WriteBytes(folder / "a.proj", "old");
    // On POSIX a rename needs write access to the folder, not to the file replaced, so the refusal
    // has to come from Open looking at the file's own rights.
    fs::permissions(folder / "a.proj", fs::perms::owner_read | fs::perms::group_read);
    ReplacingFile file;
    EXPECT_FALSE(file.Open(folder / "a.proj"));
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(test::ReadBytes(folder / "a.proj"), "old");
    EXPECT_EQ(FileCount(folder.Path()), 1u);
    // Windows removes no read-only file, so the scratch folder could not go.
    fs::permissions(folder / "a.proj", fs::perms::owner_write, fs::perm_options::add);
}

TEST(ReplacingFile, LeavesAPipeAlone) {
    TARVIO_POSIX_ONLY("FIFOs");
#ifndef _WIN32
    test::ScratchFolder folder;
    namespace fs = std::filesystem;
    // Opening a FIFO for writing normally waits for a reader, and there is none here, so an Open
    // that tried it could hang the test.
    ASSERT_EQ(::mkfifo((folder / "pipe.proj").c_str(), 0666), 0);
    ReplacingFile file;
    EXPECT_FALSE(file.Open(folder / "pipe.proj"));
    EXPECT_FALSE(file.Commit());
    EXPECT_TRUE(fs::is_fifo(folder / "pipe.proj"));
    EXPECT_EQ(FileCount(folder.Path()), 1u);
#endif
}

// Names the user may give in any script, made into paths from the system's text as every
// command and window makes them.
TEST(ReplacingFile, WritesAndReadsFilesOfNonAsciiNames) {
    namespace fs = std::filesystem;
    const Text names[] = {u"Prüfung Heizkreis.proj", u"Čistírna – větev.proj", u"Σχέδιο 日本.proj",
                          u"smile \U0001F600.proj"};
    for (const Text& name : names) {
        test::ScratchFolder folder;
        const fs::path file = folder.Path() / ToPath(name);
        ASSERT_TRUE(WriteFileReplacing(file, "first")) << ToUtf8(name);
        // The first save creates the file and the second replaces it, so both paths meet the name.
        ASSERT_TRUE(WriteFileReplacing(file, "second")) << ToUtf8(name);
        EXPECT_EQ(ReadFileBytes(file), "second") << ToUtf8(name);
        // An assertion that stops the test, because the next line dereferences the iterator, which
        // is not allowed in an empty folder.
        ASSERT_EQ(FileCount(folder.Path()), 1u) << ToUtf8(name);
        EXPECT_EQ(FromPath(fs::directory_iterator(folder.Path())->path().filename()), name);
    }
}

} // namespace
} // namespace tarvio
