/*
 * Tries once, without waiting, to take the lock, and holds it until the object is destroyed. Only
 * a lock found in other hands sets heldElsewhere_; any other failure leaves it false.
 */
#include "core/main/single_instance_lock.h"

#ifdef _WIN32
#include <windows.h>
#else
#include "core/documents/user_folder.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace tarvio {

#ifdef _WIN32

SingleInstanceLock::SingleInstanceLock(const std::filesystem::path&) {
    mutex_ = CreateMutexW(nullptr, FALSE, L"QorbelTarvio.0");
    // The last error has to be read before another call changes it. The handle is valid even when
    // the name existed, so the destructor closes it either way.
    heldElsewhere_ = mutex_ != nullptr && GetLastError() == ERROR_ALREADY_EXISTS;
}

SingleInstanceLock::~SingleInstanceLock() {
    if (mutex_ != nullptr)
        CloseHandle(mutex_);
}

#else

SingleInstanceLock::SingleInstanceLock(const std::filesystem::path& file) {
    if (file.empty())
        return;
    descriptor_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor_ < 0)
        return;
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0)
        return;
    // Read before the close, which may change errno.
    heldElsewhere_ = errno == EWOULDBLOCK;
    ::close(descriptor_);
    descriptor_ = -1;
}

SingleInstanceLock::~SingleInstanceLock() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

#endif

std::filesystem::path SingleInstanceLockFile() {
#ifdef _WIN32
    // The named mutex needs no file.
    return {};
#else
    return UserDataPath(u"QorbelTarvio.0");
#endif
}

} // namespace tarvio
