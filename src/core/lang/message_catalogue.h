#pragma once

#include "core/common/text.h"
#include "core/lang/language_index.h"
#include "core/lang/todo_file.h"
#include "core/lang/translation_file.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tarvio {

inline constexpr int kMaxLanguages = 100;

// Reads the language index "language/messages.ini" of the program folder; a missing index
// gives five languages named "---", each using "messages_uk.txt".
void LoadLanguageIndex();

// Reads the current language's translation file and rebuilds its to-do file from the master
// list. Raises Error "Error - cannot open file" when the translation file (the table then stays
// as it was) or the master list cannot be opened.
void LoadTranslationTable();
// Adds to the to-do files the texts that lookups have found no translation for since they were
// last written: when a table is loaded and when the program ends. The lookup itself writes
// nothing.
void WriteToDoFiles();

int CurrentLanguage();
// Any index is taken; one without a translation file makes the next table load fail.
void SetCurrentLanguage(int language);

int LanguageCount();
Text LanguageName(int language);
// The low byte of the current language's Windows character set.
uint8_t CurrentCharset();
// The same for any language of the index; 1 (the default set) outside it.
uint8_t LanguageCharset(int language);

// The current language's translation file and its to-do file; empty when it has none.
std::filesystem::path TranslationFilePath();
std::filesystem::path ToDoFilePath();

// All the catalogue holds: the language index, the current language, its translation table and
// the texts not yet written to the to-do files.
struct CatalogueState {
    std::vector<Language> languages;
    int current = 0;
    std::vector<Translation> table;
    ToDoLists toDo;
};
// A copy of the catalogue, and putting such a copy back (a test leaves it as it found it).
CatalogueState CopyOfCatalogue();
void RestoreCatalogue(CatalogueState state);

// The lookup behind Translate: the text itself for language 0; else the first entry whose key
// equals the lower-cased text, or the text itself, then kept for the current language's to-do
// file.
Text LookUpTranslation(std::u16string_view text);

} // namespace tarvio
