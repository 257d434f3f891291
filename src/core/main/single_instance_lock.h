#pragma once

#include <filesystem>

namespace tarvio {

// The lock "QorbelTarvio.0" that keeps a second copy of the program from running. A lock that
// cannot be made at all does not stop the program; one left behind by a run that crashed is
// released by the system, so it never keeps the program from starting.
class SingleInstanceLock {
public:
    // Takes the lock: on Windows the named mutex; elsewhere an exclusive lock on the file
    // given, normally SingleInstanceLockFile().
    explicit SingleInstanceLock(const std::filesystem::path& file);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // Another running copy of the program holds the lock.
    bool HeldElsewhere() const { return heldElsewhere_; }

private:
    bool heldElsewhere_ = false;
#ifdef _WIN32
    void* mutex_ = nullptr;
#else
    int descriptor_ = -1;
#endif
};

inline constexpr const char* kSingleInstanceName = "QorbelTarvio.0";

// "QorbelTarvio.0" in the user data folder, beside the settings it keeps from being written by
// two programs at once, whatever else differs between their environments; the folder is made
// when missing. Empty when the folder is unknown or cannot be made, and always on Windows, where
// the lock is no file.
std::filesystem::path SingleInstanceLockFile();

} // namespace tarvio
