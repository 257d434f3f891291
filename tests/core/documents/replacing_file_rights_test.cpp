// The access rights of a file replaced whole: nobody else reads the new content while it is
// written, and the new file carries the old one's rights or the save fails. POSIX only: Windows
// keeps no rights for the group and others.
#include "core/documents/replacing_file.h"
#include "support/platform.h"
#include "support/test_folders.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif
#ifdef __linux__
#include <cstddef>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#endif

namespace tarvio {
namespace {

namespace fs = std::filesystem;

#ifndef _WIN32
fs::perms RightsOf(const fs::path& file) {
    return fs::status(file).permissions();
}

// The only file beside the target while a save writes it.
fs::path FileBeside(const fs::path& target) {
    std::optional<fs::path> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(target.parent_path()))
        if (entry.path() != target) {
            EXPECT_FALSE(found) << entry.path();
            found = entry.path();
        }
    EXPECT_TRUE(found);
    return found.value_or(fs::path());
}

// The user's umask as the test sets it, then as it was.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : previous_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(previous_); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t previous_;
};
#endif

TEST(ReplacingFileRights, TheNewContentIsTheUsersAloneUntilItCarriesTheOldRights) {
    TARVIO_POSIX_ONLY("rights of the group and others");
#ifndef _WIN32
    using P = fs::perms;
    const struct {
        const char* name;
        std::optional<P> old; // nothing: there is no file yet
        P whileWritten;
        P after;
    } cases[] = {
        {"private file", P::owner_read | P::owner_write, P::owner_read | P::owner_write,
         P::owner_read | P::owner_write},
        {"shared file", P::owner_read | P::owner_write | P::group_read | P::others_read,
         P::owner_read | P::owner_write,
         P::owner_read | P::owner_write | P::group_read | P::others_read},
        {"group file", P::owner_read | P::owner_write | P::group_read | P::group_write,
         P::owner_read | P::owner_write,
         P::owner_read | P::owner_write | P::group_read | P::group_write},
        {"script", P::owner_all | P::group_read | P::group_exec, P::owner_read | P::owner_write,
         P::owner_all | P::group_read | P::group_exec},
        // A new file is made as every file of the user, under the umask (here 027).
        {"new file", std::nullopt, P::owner_read | P::owner_write | P::group_read,
         P::owner_read | P::owner_write | P::group_read},
    };
    const ScopedUmask mask(027);
    for (const auto& c : cases) {
        test::ScratchFolder folder;
        const fs::path target = folder / "a.proj";
        if (c.old) {
            test::WriteBytes(target, "old");
            fs::permissions(target, *c.old);
        }
        ReplacingFile file;
        ASSERT_TRUE(file.Open(target)) << c.name;
        file.Write("new");
        EXPECT_EQ(RightsOf(FileBeside(target)), c.whileWritten) << c.name;
        ASSERT_TRUE(file.Commit()) << c.name;
        EXPECT_EQ(test::ReadBytes(target), "new") << c.name;
        EXPECT_EQ(RightsOf(target), c.after) << c.name;
    }
#endif
}

#ifdef __linux__
// From here on every call of this process that changes a file's rights fails with EPERM, as on
// a file system that keeps no rights. False when the system allows no such filter.
bool RefuseRightsChanges() {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_fchmod, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_fchmodat, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA)),
    };
    sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}
#endif

TEST(ReplacingFileRights, RightsThatCannotBeGivenFailTheSaveAndKeepTheOldFile) {
    TARVIO_POSIX_ONLY("a child process whose changes of rights the system refuses");
#ifndef __linux__
    GTEST_SKIP() << "needs a filter of system calls";
#else
    test::ScratchFolder folder;
    const fs::path target = folder / "a.proj";
    test::WriteBytes(target, "old");
    const fs::perms old = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(target, old);

    // The child's exit code: 1 when the save over the old file failed, 2 when errno then told
    // EPERM, 4 when a new file (no rights to give) was still saved; 100 without a filter.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!RefuseRightsChanges())
            ::_exit(100);
        int result = 0;
        errno = 0;
        if (!WriteFileReplacing(target, "new")) {
            result |= 1;
            if (errno == EPERM)
                result |= 2;
        }
        if (WriteFileReplacing(folder / "new.proj", "new"))
            result |= 4;
        ::_exit(result);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 100)
        GTEST_SKIP() << "the system allows no filter of system calls here";
    EXPECT_EQ(WEXITSTATUS(status), 1 | 2 | 4);
    EXPECT_EQ(test::ReadBytes(target), "old");
    EXPECT_EQ(RightsOf(target), old);
    EXPECT_EQ(test::ReadBytes(folder / "new.proj"), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2);
#endif
}

} // namespace
} // namespace tarvio
