// Copies the program data from its UTF-8 sources into the program folder. Documents (.xml, .proj)
// and language lists (.txt) are stored by the program as UTF-16 little-endian with a byte-order
// mark; the language lists also keep the CR LF line ends their readers expect. Everything else is
// copied as it is. A target file is only rewritten when its bytes change.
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

void AppendUnit(std::string& out, char32_t unit) {
    out.push_back(static_cast<char>(unit & 0xFF));
    out.push_back(static_cast<char>((unit >> 8) & 0xFF));
}

bool Utf8ToUtf16Le(const std::string& in, bool crlf, std::string& out) {
    AppendUnit(out, 0xFEFF);
    size_t i = 0;
    if (in.compare(0, 3, "\xEF\xBB\xBF") == 0)
        i = 3;
    while (i < in.size()) {
        unsigned char c = static_cast<unsigned char>(in[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + extra >= in.size() + (extra == 0 ? 1 : 0))
            return false;
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(in[i + k]);
            if ((cc >> 6) != 2)
                return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        i += extra + 1;
        if (cp == U'\n' && crlf && (out.size() < 4 || out[out.size() - 2] != '\r'))
            AppendUnit(out, U'\r');
        if (cp >= 0x10000) {
            cp -= 0x10000;
            AppendUnit(out, 0xD800 + (cp >> 10));
            AppendUnit(out, 0xDC00 + (cp & 0x3FF));
        } else {
            AppendUnit(out, cp);
        }
    }
    return true;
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
            std::string converted;
            if (!Utf8ToUtf16Le(bytes, ext == ".txt", converted)) {
                std::cerr << entry.path().string() << ": not valid UTF-8\n";
                return 1;
            }
            bytes = std::move(converted);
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
