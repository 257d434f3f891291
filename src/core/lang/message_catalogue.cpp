/*
 * Holds the program's one catalogue and answers lookups from it. LoadLanguageIndex fills the list
 * of languages, SetCurrentLanguage picks a number in it, and LoadTranslationTable reads the table
 * of that language; the index has to come first, because the paths of the translation and to-do
 * files are taken from its entries. LookUpTranslation searches the table and passes misses to the
 * to-do lists, which stay in memory until WriteToDoFiles.
 */
#include "core/lang/message_catalogue.h"

#include "core/common/error.h"
#include "core/common/file_bytes.h"
#include "core/common/program_folder.h"
#include "core/common/utf16_file.h"
#include "core/documents/ini_file.h"
#include "core/lang/language_index.h"
#include "core/lang/lower_case.h"
#include "core/lang/todo_file.h"
#include "core/lang/translation_file.h"

#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

namespace tarvio {

namespace {

// Runs from std::exit, where an exception leaving the function would end the program through
// std::terminate.
void WriteToDoFilesAtExit() {
    try {
        WriteToDoFiles();
    } catch (...) {
        // The to-do files are a help for translators; the program ends all the same.
    }
}

CatalogueState& TheCatalogue() {
    static CatalogueState catalogue;
    // Registered once the catalogue is made, it runs at exit before the catalogue goes.
    [[maybe_unused]] static const int atExit = std::atexit(WriteToDoFilesAtExit);
    return catalogue;
}

// Null when the current number is outside the list, as before the index is loaded; the path
// functions then give an empty path. The pointer holds until the list is changed.
const Language* CurrentEntry() {
    const CatalogueState& catalogue = TheCatalogue();
    if (catalogue.current < 0 || catalogue.current >= static_cast<int>(catalogue.languages.size()))
        return nullptr;
    return &catalogue.languages[catalogue.current];
}

std::filesystem::path LanguageFolder() {
    return ProgramFile(u"language/");
}

// The units after the first one (the byte-order mark); nothing when the file cannot be opened.
std::optional<Text> ReadUnits(const std::filesystem::path& file) {
    if (file.empty())
        return std::nullopt;
    const auto bytes = ReadFileBytes(file);
    if (!bytes)
        return std::nullopt;
    Text units = Utf16LeUnits(*bytes);
    if (!units.empty())
        units.erase(units.begin());
    return units;
}

Error CannotOpenFile() {
    return Error(u"Error - cannot open file");
}

} // namespace

void LoadLanguageIndex() {
    const IniFile index = IniFile::Load(ProgramFile(u"language/messages.ini"));
    TheCatalogue().languages = ReadLanguageIndex(index, LanguageFolder());
}

void LoadTranslationTable() {
    const auto translations = ReadUnits(TranslationFilePath());
    if (!translations)
        throw CannotOpenFile();
    CatalogueState& catalogue = TheCatalogue();
    // The table is replaced once its file has been read, so a failure above leaves the old one. A
    // master list that fails further down comes too late for that: the new table is then already
    // in place.
    catalogue.table = ReadTranslations(*translations);
    if (const auto todo = ToDoFilePath(); !todo.empty()) {
        // Both the texts waiting in memory and the file on disk go, so that the pass over the
        // master list starts the to-do file afresh and does not append to old entries.
        catalogue.toDo.Forget(todo);
        std::error_code ignored;
        std::filesystem::remove(todo, ignored);
    }
    const auto master = ReadUnits(LanguageFolder() / "messages_uk.txt");
    if (!master)
        throw CannotOpenFile();
    // The results are dropped: the lookup is called because it records each master text that the
    // new table lacks. For language 0 it records nothing.
    for (const Text& text : ReadMasterTexts(*master))
        LookUpTranslation(text);
    WriteToDoFiles();
}

void WriteToDoFiles() {
    TheCatalogue().toDo.Write();
}

int CurrentLanguage() {
    return TheCatalogue().current;
}

void SetCurrentLanguage(int language) {
    TheCatalogue().current = language;
}

int LanguageCount() {
    return static_cast<int>(TheCatalogue().languages.size());
}

Text LanguageName(int language) {
    const auto& languages = TheCatalogue().languages;
    if (language < 0 || language >= static_cast<int>(languages.size()))
        return u"---";
    return languages[language].name;
}

uint8_t CurrentCharset() {
    return LanguageCharset(TheCatalogue().current);
}

uint8_t LanguageCharset(int language) {
    const auto& languages = TheCatalogue().languages;
    if (language < 0 || language >= static_cast<int>(languages.size()))
        return 1;
    // A charset of 204 stays 204, while 260 would give 4.
    return static_cast<uint8_t>(languages[language].charset & 0xFF);
}

std::filesystem::path TranslationFilePath() {
    const Language* language = CurrentEntry();
    return language ? language->file : std::filesystem::path();
}

std::filesystem::path ToDoFilePath() {
    std::filesystem::path file = TranslationFilePath();
    if (!file.empty())
        file += ".todo";
    return file;
}

CatalogueState CopyOfCatalogue() {
    return TheCatalogue();
}

void RestoreCatalogue(CatalogueState state) {
    TheCatalogue() = std::move(state);
}

Text LookUpTranslation(std::u16string_view text) {
    CatalogueState& catalogue = TheCatalogue();
    // Language 0 is the source text itself, so its table is not consulted even when one is loaded.
    if (catalogue.current == 0)
        return Text(text);
    // The table's keys were lowered by the same function on reading, so "Save" and "SAVE" find the
    // same entry. The first match wins when a key occurs twice.
    const Text key = LowerCase(text);
    for (const Translation& entry : catalogue.table)
        if (entry.key == key)
            return entry.text;
    // The text is recorded in its own spelling, not as the lowered key.
    if (const auto todo = ToDoFilePath(); !todo.empty())
        catalogue.toDo.Add(todo, text);
    return Text(text);
}

} // namespace tarvio
