// Copies the program data from its UTF-8 sources into the program folder. Documents (.xml, .proj)
// and language lists (.txt) are stored by the program as UTF-16 little-endian with a byte-order
// mark; the language lists also keep the CR LF line ends their readers expect. Everything else is
// copied as it is. A target file is only rewritten when its bytes change.
#include "utf16_text.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string LowerExtension(const fs::path& path) {
    std::string ext = path.extension().string();
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tarvio-data-convert SOURCE_DIR TARGET_DIR\n";
        return 2;
    }
    const fs::path source = argv[1];
    const fs::path target = argv[2];
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        if (!entry.is_regular_file() || entry.path().filename() == "CMakeLists.txt")
            continue;
        const fs::path relative = fs::relative(entry.path(), source);
        const std::string ext = LowerExtension(entry.path());
        std::string bytes = ReadAll(entry.path());
        if (ext == ".xml" || ext == ".proj" || ext == ".txt") {
            auto converted = tarvio::tools::Utf8ToUtf16Le(bytes, ext == ".txt");
            if (!converted) {
                std::cerr << entry.path().string() << ": not valid UTF-8\n";
                return 1;
            }
            bytes = std::move(*converted);
        }
        const fs::path out = target / relative;
        fs::create_directories(out.parent_path());
        if (fs::exists(out) && ReadAll(out) == bytes)
            continue;
        std::ofstream file(out, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file.flush()) {
            std::cerr << out.string() << ": cannot write\n";
            return 1;
        }
    }
    return 0;
}
