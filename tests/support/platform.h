#pragma once

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>

namespace tarvio::test {

// A test that needs what only POSIX systems have (fork, flock, FIFOs, mounts, symbolic links,
// the XDG folders) says so first; on Windows it is then skipped, not failed.
#ifdef _WIN32
#define TARVIO_POSIX_ONLY(what) GTEST_SKIP() << "POSIX only: " << (what)
#else
#define TARVIO_POSIX_ONLY(what) static_cast<void>(what)
#endif

// An environment variable as the test sets it (removed, with no value) until the guard goes, then
// as it was.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const std::optional<std::string>& value)
        : name_(std::move(name)) {
        if (const char* previous = std::getenv(name_.c_str()))
            saved_ = previous;
        Set(value);
    }
    ~ScopedEnvironment() { Set(saved_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    void Set(const std::optional<std::string>& value) const {
#ifdef _WIN32
        _putenv_s(name_.c_str(), value ? value->c_str() : "");
#else
        if (value)
            setenv(name_.c_str(), value->c_str(), 1);
        else
            unsetenv(name_.c_str());
#endif
    }

private:
    std::string name_;
    std::optional<std::string> saved_;
};

} // namespace tarvio::test
