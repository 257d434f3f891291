#include "main/single_instance_lock.h"
#include "support/test_folders.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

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

// Sets an environment variable, or removes it, for the test's run.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        const char* previous = std::getenv(name);
        if (previous != nullptr)
            kept_ = previous;
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedVariable() {
        if (kept_)
            setenv(name_, kept_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> kept_;
};

TEST(SingleInstanceLockFile, LiesInTheUserDataFolderWithOrWithoutARuntimeFolder) {
    test::ScratchFolder folder;
    const ScopedVariable config("XDG_CONFIG_HOME", (folder / "config").c_str());
    const auto expected = folder / "config" / "Tarvio User Software" / "QorbelTarvio.0";
    const std::string runtimeFolder = (folder / "run").string();
    for (const char* runtime : {runtimeFolder.c_str(), static_cast<const char*>(nullptr)}) {
        const ScopedVariable variable("XDG_RUNTIME_DIR", runtime);
        EXPECT_EQ(SingleInstanceLockFile(), expected) << (runtime ? runtime : "unset");
        EXPECT_TRUE(std::filesystem::is_directory(expected.parent_path()));
    }
}

TEST(SingleInstanceLockFile, IsEmptyWhenTheUserDataFolderCannotBeMade) {
    test::ScratchFolder folder;
    test::WriteBytes(folder / "config", "a file where the folder would be");
    const ScopedVariable config("XDG_CONFIG_HOME", (folder / "config").c_str());
    EXPECT_TRUE(SingleInstanceLockFile().empty());
    const SingleInstanceLock lock(SingleInstanceLockFile());
    EXPECT_FALSE(lock.HeldElsewhere());
}

} // namespace
} // namespace tarvio
