#pragma once

#include "documents/replacing_file.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <streambuf>

namespace tarvio::test {

// A file stream that takes only the first `capacity` bytes and then fails, like a disk that
// fills up half-way through a save.
class FailingFileBuffer : public std::streambuf {
public:
    FailingFileBuffer(const std::filesystem::path& path, std::streamsize capacity)
        : file_(path, std::ios::binary | std::ios::trunc), capacity_(capacity) {}

protected:
    std::streamsize xsputn(const char* bytes, std::streamsize count) override {
        const std::streamsize taken = std::min(count, capacity_);
        file_.write(bytes, taken);
        capacity_ -= taken;
        return taken;
    }
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof()) || capacity_ == 0)
            return traits_type::eof();
        const char byte = traits_type::to_char_type(c);
        return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
    }
    int sync() override { return file_.flush() ? 0 : -1; }

private:
    std::ofstream file_;
    std::streamsize capacity_;
};

class FailingFileStream : public std::ostream {
public:
    FailingFileStream(const std::filesystem::path& path, std::streamsize capacity)
        : std::ostream(nullptr), buffer_(path, capacity) {
        rdbuf(&buffer_);
    }

private:
    FailingFileBuffer buffer_;
};

// An opener for ReplacingFile whose files fail after `capacity` bytes.
inline ReplacingFile::StreamOpener FailingAfter(std::streamsize capacity) {
    return [capacity](const std::filesystem::path& path) -> std::unique_ptr<std::ostream> {
        return std::make_unique<FailingFileStream>(path, capacity);
    };
}

} // namespace tarvio::test
