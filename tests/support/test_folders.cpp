/*
 * Gives tests their folders and moves whole files as raw bytes, with no line-end translation.
 */
#include "support/test_folders.h"

#include "core/common/text.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace tarvio::test {

std::filesystem::path BuiltProgramFolder() {
    return TARVIO_BIN_DIR;
}

std::filesystem::path TestData(const std::string& relative) {
    return std::filesystem::path(TARVIO_TEST_DATA_DIR) / relative;
}

ScratchFolder::ScratchFolder() {
    static std::atomic<int> counter{0};
    // The process id keeps test programs running at once apart, the counter the objects within
    // one.
    path_ = std::filesystem::temp_directory_path() /
            ("tarvio-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // An earlier process with the same id may have left a folder of this name.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

// A file that cannot be opened reads as an empty string.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Utf16Le(const std::string& utf8, bool mark) {
    std::string out;
    const Text text = (mark ? u"\uFEFF" : u"") + FromUtf8(utf8);
    for (const char16_t unit : text) {
        // Low byte first: U+010D becomes 0D 01.
        out.push_back(static_cast<char>(unit & 0xFF));
        out.push_back(static_cast<char>(unit >> 8));
    }
    return out;
}

} // namespace tarvio::test
