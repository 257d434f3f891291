#pragma once

#include <filesystem>
#include <string>

namespace tarvio::test {

// The built program folder (programs and converted data).
std::filesystem::path BuiltProgramFolder();
// Fixture files kept beside the tests.
std::filesystem::path TestData(const std::string& relative);
// A fresh empty folder for one test, removed when the object goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);
// UTF-16LE bytes of a UTF-8 text, with or without the byte-order mark.
std::string Utf16Le(const std::string& utf8, bool mark = true);

} // namespace tarvio::test
