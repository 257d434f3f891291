#pragma once

#include "core/documents/replacing_file.h"

#include <algorithm>
#include <memory>
#include <ostream>
#include <streambuf>

namespace tarvio::test {

// Passes the first `capacity` bytes on to the file and then fails, like a disk that fills up
// half-way through a save.
class FailingBuffer : public std::streambuf {
public:
    FailingBuffer(std::ostream& file, std::streamsize capacity)
        : file_(file), capacity_(capacity) {}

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
    std::ostream& file_;
    std::streamsize capacity_;
};

class FailingStream : public std::ostream {
public:
    FailingStream(std::ostream& file, std::streamsize capacity)
        : std::ostream(nullptr), buffer_(file, capacity) {
        rdbuf(&buffer_);
    }

private:
    FailingBuffer buffer_;
};

// A filter for ReplacingFile whose files fail after `capacity` bytes.
inline ReplacingFile::StreamFilter FailingAfter(std::streamsize capacity) {
    return [capacity](std::ostream& file) -> std::unique_ptr<std::ostream> {
        return std::make_unique<FailingStream>(file, capacity);
    };
}

} // namespace tarvio::test
