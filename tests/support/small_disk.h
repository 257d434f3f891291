#pragma once

#include <filesystem>

#ifndef _WIN32
#include <sys/mount.h>
#endif

namespace tarvio::test {

// A 16 KiB file system mounted on a folder, where mounting is allowed: a disk that fills up.
// Never mounted on Windows.
class SmallDisk {
public:
    explicit SmallDisk(const std::filesystem::path& folder) : folder_(folder) {
        std::filesystem::create_directory(folder_);
#ifndef _WIN32
        mounted_ = ::mount("tarvio-test", folder_.c_str(), "tmpfs", 0, "size=16k") == 0;
#endif
    }
    ~SmallDisk() {
#ifndef _WIN32
        if (mounted_)
            ::umount2(folder_.c_str(), MNT_DETACH);
#endif
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool Mounted() const {
        return mounted_;
    }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

} // namespace tarvio::test
