/*
 * Builds a small valve catalogue on disk for tests. The maker list and the valve documents are put
 * together as lines and go through WriteDocument, which adds the declaration and writes the bytes.
 */
#include "fixture_catalogue.h"

namespace tarvio::test {

// Makes the Valves folder even for a test that writes no document.
FixtureCatalogue::FixtureCatalogue() {
    std::filesystem::create_directories(Valves());
}

void FixtureCatalogue::WriteDocument(const std::filesystem::path& path,
                                     const std::vector<std::string>& lines) {
    std::string text = "<?xml version = \"1.0\" encoding = \"UNICODE\" standalone = \"yes\"?>\n";
    for (const std::string& line : lines)
        text += line + "\n";
    // Creates the maker's folder on the first document written for it.
    std::filesystem::create_directories(path.parent_path());
    WriteBytes(path, Utf16Le(text));
}

void FixtureCatalogue::WriteMakerList(const std::vector<std::string>& makers) {
    std::vector<std::string> lines = {"<Manufacturers>"};
    for (const std::string& maker : makers)
        lines.push_back("\t<Name>" + maker + "</Name>");
    lines.push_back("</Manufacturers>");
    WriteDocument(Valves() / "manflist.xml", lines);
}

void FixtureCatalogue::WriteValve(const std::string& maker, const std::string& file,
                                  const std::vector<std::string>& elements) {
    std::vector<std::string> lines = {"<Valve>"};
    // Elements go in as given, without escaping or checking, so a test can write a broken one such
    // as a Type of "six".
    for (const std::string& element : elements)
        lines.push_back("\t" + element);
    lines.push_back("</Valve>");
    WriteDocument(Valves() / maker / file, lines);
}

} // namespace tarvio::test
