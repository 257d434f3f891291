#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace tarvio::test {

// Whether the program under test prints PDF files: a build without Qt refuses --pdf. A test of a
// printed PDF says so first; in a build without PDF printing it is then skipped.
#ifdef TARVIO_PDF
inline constexpr bool kPrintsPdf = true;
#define TARVIO_PDF_ONLY() static_cast<void>(0)
#else
inline constexpr bool kPrintsPdf = false;
#define TARVIO_PDF_ONLY() GTEST_SKIP() << "a build without PDF printing"
#endif

// What a command of poppler-utils prints about a PDF file, as a user would read the file: the
// command with its options, the file, then the arguments after it; empty when it cannot run.
inline std::string PopplerOutput(const std::string& command, const std::filesystem::path& pdf,
                                 const std::string& after = {}) {
    const std::string line = command + " '" + pdf.string() + "' " + after + " 2>/dev/null";
    std::string output;
    if (FILE* pipe = popen(line.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        size_t read = 0;
        while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
            output.append(buffer.data(), read);
        pclose(pipe);
    }
    return output;
}

// The number of pages pdfinfo finds, or -1 when it finds none.
inline int PdfPageCount(const std::filesystem::path& pdf) {
    const std::string info = PopplerOutput("pdfinfo", pdf);
    const size_t pages = info.find("Pages:");
    if (pages == std::string::npos)
        return -1;
    return std::stoi(info.substr(pages + 6));
}

// The text of the pages with their layout kept, pages parted by form feeds.
inline std::string PdfText(const std::filesystem::path& pdf) {
    return PopplerOutput("pdftotext -layout", pdf, "-");
}

// A word as pdftotext finds it on its page, its box in points from the page's top left corner.
struct PdfWord {
    int page = 0; // from 1
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
    std::string text;
};

struct PdfLayout {
    double pageWidth = 0; // of the first page, in points
    std::vector<PdfWord> words;
};

inline PdfLayout PdfWords(const std::filesystem::path& pdf) {
    const std::string boxes = PopplerOutput("pdftotext -bbox", pdf, "-");
    const std::regex element(
        R"re(<page width="([0-9.]+)"|<word xMin="([0-9.]+)" yMin="([0-9.]+)" )re"
        R"re(xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    PdfLayout layout;
    int page = 0;
    for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), element);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& match = *it;
        if (match[1].matched) {
            if (++page == 1)
                layout.pageWidth = std::stod(match[1]);
            continue;
        }
        layout.words.push_back({page, std::stod(match[2]), std::stod(match[3]), std::stod(match[4]),
                                std::stod(match[5]), match[6]});
    }
    return layout;
}

} // namespace tarvio::test
