#include "main/single_instance_lock.h"
#include "support/test_folders.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

TEST(SingleInstanceLock, ASecondLockOnTheSameFileIsHeldElsewhereUntilTheFirstEnds) {
    test::ScratchFolder folder;
    const auto file = folder / kSingleInstanceName;
    {
        const SingleInstanceLock first(file);
        EXPECT_FALSE(first.HeldElsewhere());
        const SingleInstanceLock second(file);
        EXPECT_TRUE(second.HeldElsewhere());
    }
    const SingleInstanceLock again(file);
    EXPECT_FALSE(again.HeldElsewhere());
}

TEST(SingleInstanceLock, AStaleLockFileDoesNotKeepTheProgramFromStarting) {
    test::ScratchFolder folder;
    const auto file = folder / kSingleInstanceName;
    test::WriteBytes(file, "left by a run that crashed");
    const SingleInstanceLock lock(file);
    EXPECT_FALSE(lock.HeldElsewhere());
}

TEST(SingleInstanceLock, ALockThatCannotBeMadeDoesNotStopTheProgram) {
    test::ScratchFolder folder;
    const SingleInstanceLock lock(folder / "missing" / kSingleInstanceName);
    EXPECT_FALSE(lock.HeldElsewhere());
}

TEST(SingleInstanceLockFile, LiesInTheRuntimeFolderWhenThereIsOne) {
    test::ScratchFolder folder;
    const char* previous = std::getenv("XDG_RUNTIME_DIR");
    const std::string kept = previous ? previous : "";
    setenv("XDG_RUNTIME_DIR", folder.Path().c_str(), 1);
    EXPECT_EQ(SingleInstanceLockFile(), folder / "QorbelTarvio.0");
    if (previous)
        setenv("XDG_RUNTIME_DIR", kept.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
}

} // namespace
} // namespace tarvio
