// The INI reader under both of its files: the input as the settings file, loaded and saved
// twice over, and as the language index, its file names taken inside the language folder.
#include "core/documents/ini_file.h"
#include "core/lang/language_index.h"
#include "core/lang/message_catalogue.h"
#include "core/settings/settings.h"
#include "core/units/flow.h"
#include "core/units/pressure.h"
#include "fuzz_support.h"

namespace {

using namespace tarvio;

// What the file gives is what it writes: writing what was read changes nothing more.
void ExpectStableIni(std::string_view input) {
    const std::string first = IniFile::FromBytes(input).ToBytes();
    fuzz::Expect(IniFile::FromBytes(first).ToBytes() == first,
                 "write, read, write gives the first write's bytes");
}

// Saved into the file it was loaded from, as the program does when it closes.
void ExpectStableSettings(const std::filesystem::path& file) {
    const Settings loaded = LoadSettings(file);
    fuzz::Expect(loaded.flowUnit >= 0 && loaded.flowUnit < kFlowUnitCount,
                 "the flow unit within its table");
    fuzz::Expect(loaded.pressureUnit >= 0 && loaded.pressureUnit < kPressureUnitCount,
                 "the pressure unit within its table");
    fuzz::Expect(SaveSettings(file, loaded), "the settings are saved");
    const std::string first = fuzz::FileBytes(file);
    fuzz::Expect(SaveSettings(file, LoadSettings(file)), "the settings are saved again");
    fuzz::Expect(fuzz::FileBytes(file) == first, "save, load, save gives the first save's bytes");
}

void ExpectLanguagesInFolder(std::string_view input) {
    const auto folder = fuzz::ProgramFolderCopy() / "language";
    const std::vector<Language> languages = ReadLanguageIndex(IniFile::FromBytes(input), folder);
    fuzz::Expect(languages.size() <= static_cast<size_t>(kMaxLanguages), "at most 100 languages");
    for (const Language& language : languages) {
        fuzz::Expect(language.file.empty() || language.file.parent_path() == folder,
                     "a language's file inside the language folder");
        fuzz::Expect(language.file.empty() ||
                         (language.file.filename() != "." && language.file.filename() != ".."),
                     "a language's file a name of the language folder");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto input = fuzz::AsBytes(data, size);
    ExpectStableIni(input);
    ExpectLanguagesInFolder(input);
    const auto file = fuzz::ProgramFolderCopy() / "QorbelTarvio.ini";
    fuzz::WriteInput(file, input);
    ExpectStableSettings(file);
    return 0;
}
