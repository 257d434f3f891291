/*
 * Sets up the files that fuzz targets read and stops the run when a check fails. The first
 * ProgramFolderCopy call builds the folder and keeps its path in Folder, where RemoveFolder finds
 * it at exit. Broken and ExpectNumber end in abort, which runs no exit handlers, so the folder
 * then stays on disk.
 */
#include "fuzz_support.h"

#include "core/common/program_folder.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace tarvio::fuzz {

namespace fs = std::filesystem;

namespace {

fs::path MadeFolder() {
    const fs::path folder =
        fs::temp_directory_path() / ("tarvio-fuzz-" + std::to_string(::getpid()));
    // copy_file refuses an existing target, so a folder left under a reused process id has to go
    // first.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path data = TARVIO_FUZZ_DATA_DIR;
    fs::copy_file(data / "new.proj", folder / "new.proj");
    fs::copy(data / "Valves", folder / "Valves", fs::copy_options::recursive);
    fs::copy(data / "language", folder / "language", fs::copy_options::recursive);
    // Joining an empty path gives the folder its trailing separator.
    SetProgramFolder(folder / "");
    return folder;
}

fs::path& Folder() {
    static fs::path folder;
    return folder;
}

void RemoveFolder() {
    std::error_code error;
    fs::remove_all(Folder(), error);
}

} // namespace

const fs::path& ProgramFolderCopy() {
    if (Folder().empty()) {
        Folder() = MadeFolder();
        // Registered once Folder's static exists, so it runs before that path is destroyed.
        std::atexit(RemoveFolder);
    }
    return Folder();
}

void WriteInput(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string_view AsBytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

void Broken(const char* invariant) {
    std::fprintf(stderr, "broken invariant: %s\n", invariant);
    std::abort();
}

void ExpectNumber(double value, const char* what) {
    if (!std::isfinite(value)) {
        std::fprintf(stderr, "not a number: %s = %g\n", what, value);
        std::abort();
    }
}

} // namespace tarvio::fuzz
