// The INI reader under both of its files: the input as the settings file, loaded and saved
// twice over in memory, and as the language index, its file names taken inside the language
// folder.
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
void ExpectStableIni(const IniFile& input) {
    const std::string first = input.ToBytes();
    fuzz::Expect(IniFile::FromBytes(first).ToBytes() == first,
                 "write, read, write gives the first write's bytes");
}

// Saved over the file it was loaded from, as the program does when it closes.
void ExpectStableSettings(const IniFile& input) {
    const Settings loaded = ReadSettings(input);
    fuzz::Expect(loaded.flowUnit >= 0 && loaded.flowUnit < kFlowUnitCount,
                 "the flow unit within its table");
    fuzz::Expect(loaded.pressureUnit >= 0 && loaded.pressureUnit < kPressureUnitCount,
                 "the pressure unit within its table");
    const std::string first = SettingsIni(loaded, loaded.records, input).ToBytes();
    const IniFile saved = IniFile::FromBytes(first);
    const Settings again = ReadSettings(saved);
    fuzz::Expect(SettingsIni(again, again.records, saved).ToBytes() == first,
                 "save, load, save gives the first save's bytes");
}

void ExpectLanguagesInFolder(const IniFile& input) {
    const auto folder = fuzz::ProgramFolderCopy() / "language";
    const std::vector<Language> languages = ReadLanguageIndex(input, folder);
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
    const IniFile input = IniFile::FromBytes(fuzz::AsBytes(data, size));
    ExpectStableIni(input);
    ExpectLanguagesInFolder(input);
    ExpectStableSettings(input);
    return 0;
}
