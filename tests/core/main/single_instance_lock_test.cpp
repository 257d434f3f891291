/*
 * Checks the lock by which a run of the program notices another one. The constructor takes the
 * lock and the destructor frees it, so the scopes in the tests stand for runs that start and end.
 * A lock that cannot be made counts as not held elsewhere, and the program starts.
 * SingleInstanceLockFile gives the path to lock, which is empty on Windows, where a named mutex
 * does the work.
 */
#include "core/main/single_instance_lock.h"
#include "support/platform.h"
#include "support/test_folders.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace tarvio {
namespace {

TEST(SingleInstanceLock, ASecondLockOnTheSameFileIsHeldElsewhereUntilTheFirstEnds) {
    test::ScratchFolder folder;
    const auto file = folder / kSingleInstanceName;
    {
        const SingleInstanceLock first(file);
        EXPECT_FALSE(first.HeldElsewhere());
        // Both locks live in one process and must still exclude each other; a lock owned by the
        // process as a whole, such as a POSIX fcntl record lock, would let the second one through.
        const SingleInstanceLock second(file);
        EXPECT_TRUE(second.HeldElsewhere());
    }
    const SingleInstanceLock again(file);
    EXPECT_FALSE(again.HeldElsewhere());
}

TEST(SingleInstanceLock, AStaleLockFileDoesNotKeepTheProgramFromStarting) {
    test::ScratchFolder folder;
    const auto file = folder / kSingleInstanceName;
    // The file is there but nobody holds it: a lock file's existence and content must not count as
    // a lock.
    test::WriteBytes(file, "left by a run that crashed");
    const SingleInstanceLock lock(file);
    EXPECT_FALSE(lock.HeldElsewhere());
}

TEST(SingleInstanceLock, ALockThatCannotBeMadeDoesNotStopTheProgram) {
    test::ScratchFolder folder;
    const SingleInstanceLock lock(folder / "missing" / kSingleInstanceName);
    EXPECT_FALSE(lock.HeldElsewhere());
}

// Elsewhere the lock is a file in the user data folder, whatever the runtime folder; on Windows
// it is the named mutex alone.
TEST(SingleInstanceLockFile,
     LiesInTheUserDataFolderWithOrWithoutARuntimeFolderAndIsNoFileOnWindows) {
    test::ScratchFolder folder;
    const test::ScopedEnvironment config("XDG_CONFIG_HOME", (folder / "config").string());
    const auto expected = folder / "config" / "Tarvio User Software" / "QorbelTarvio.0";
    for (const auto& runtime :
         {std::optional<std::string>((folder / "run").string()), std::optional<std::string>()}) {
        // An empty optional stands for the variable being unset.
        const test::ScopedEnvironment variable("XDG_RUNTIME_DIR", runtime);
#ifdef _WIN32
        EXPECT_TRUE(SingleInstanceLockFile().empty());
#else
        EXPECT_EQ(SingleInstanceLockFile(), expected) << runtime.value_or("unset");
        // The test makes no such folder itself, so the call for the path must have created it.
        EXPECT_TRUE(std::filesystem::is_directory(expected.parent_path()));
#endif
    }
}

TEST(SingleInstanceLockFile, IsEmptyWhenTheUserDataFolderCannotBeMade) {
    TARVIO_POSIX_ONLY("the XDG folders");
    test::ScratchFolder folder;
    test::WriteBytes(folder / "config", "a file where the folder would be");
    const test::ScopedEnvironment config("XDG_CONFIG_HOME", (folder / "config").string());
    EXPECT_TRUE(SingleInstanceLockFile().empty());
    // The empty path goes straight into the lock, which must then report that nobody else holds
    // it.
    const SingleInstanceLock lock(SingleInstanceLockFile());
    EXPECT_FALSE(lock.HeldElsewhere());
}

#ifdef _WIN32
// Other programs, and a copy of this one started by another build, see the mutex by its name.
TEST(SingleInstanceLock, IsTheNamedMutexOnWindows) {
    const auto exists = [] {
        // OpenMutexW opens an existing mutex and never creates one, so a handle here proves that
        // the lock made it.
        HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, L"QorbelTarvio.0");
        if (mutex == nullptr)
            return false;
        // A handle left open would keep the mutex alive and fail the last check of the test.
        CloseHandle(mutex);
        return true;
    };
    {
        const SingleInstanceLock lock({});
        EXPECT_FALSE(lock.HeldElsewhere());
        EXPECT_TRUE(exists());
    }
    EXPECT_FALSE(exists());
}
#endif

} // namespace
} // namespace tarvio
