/*
 * Checks the language files that come with the program against each other and against the sources.
 * MarkedTexts collects the literals passed to the lookup functions, and each must be in the master
 * list; every translation must then cover that list and hold nothing beyond it. Loading a table
 * may write a to-do file, so the fixture works on a copy of the built language folder.
 */
#include "core/common/file_bytes.h"
#include "core/common/program_folder.h"
#include "core/common/utf16_file.h"
#include "core/lang/lower_case.h"
#include "core/lang/message_catalogue.h"
#include "core/lang/translate.h"
#include "core/lang/translation_file.h"
#include "support/scoped_globals.h"
#include "support/test_folders.h"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>

namespace tarvio {
namespace {

namespace fs = std::filesystem;

// Reads from the built folder and not from the fixture's copy, so tests without the fixture can
// use it too.
std::vector<Text> ShippedMasterTexts() {
    const auto bytes = ReadFileBytes(test::BuiltProgramFolder() / "language" / "messages_uk.txt");
    EXPECT_TRUE(bytes);
    // The first unit stands before the first text and is not part of it.
    return ReadMasterTexts(Utf16LeUnits(bytes.value_or("")).substr(1));
}

// Every literal given to the lookup or marked as a text held in a table; a literal written in
// pieces, as a long text is, is one text.
std::set<std::string> MarkedTexts(const fs::path& folder) {
    // The group takes one or more literals in a row with blanks or line breaks between them. A
    // call on a variable, such as Translate(text), does not match.
    static const std::regex marked(
        R"(\b(?:Translate|TranslatePadded|TranslateColon|TranslateEllipsis|Translatable)\(\s*((?:u"(?:[^"\\]|\\.)*"\s*)+))");
    // Takes the inside of one literal, so that the pieces can be joined: u"A text " and u"in two
    // pieces" become "A text in two pieces". Escapes stay as the source spells them.
    static const std::regex piece(R"re(u"((?:[^"\\]|\\.)*)")re");
    std::set<std::string> texts;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
            continue;
        const std::string source = test::ReadBytes(entry.path());
        for (std::sregex_iterator it(source.begin(), source.end(), marked), end; it != end; ++it) {
            const std::string pieces = (*it)[1].str();
            std::string text;
            // A default-made iterator marks the end of any search, so the outer loop's end serves
            // here too.
            for (std::sregex_iterator p(pieces.begin(), pieces.end(), piece); p != end; ++p)
                text += (*p)[1].str();
            texts.insert(text);
        }
    }
    return texts;
}

TEST(MasterList, HoldsEveryMarkedTextOfTheSources) {
    const fs::path sources = test::TestData("../../src");
    const std::set<std::string> marked = MarkedTexts(sources);
    // A wrong path or a pattern that matches nothing would leave an empty set, and the loop below
    // would pass without checking anything.
    ASSERT_GT(marked.size(), 10u);
    // In UTF-8, like the bytes read from the sources.
    std::set<std::string> master;
    for (const Text& text : ShippedMasterTexts())
        master.insert(ToUtf8(text));
    for (const std::string& text : marked)
        EXPECT_TRUE(master.count(text)) << "\"" << text << "\" is not in messages_uk.txt";
}

TEST(MasterList, FindsMarkedTextsInTheSources) {
    test::ScratchFolder scratch;
    // Covers a plain call, a blank after the bracket, a table entry and a text in two pieces.
    // Three things must be left out: a variable, a literal outside a call, and u"not", which
    // follows the closing bracket.
    test::WriteBytes(scratch / "a.cpp",
                     "x = Translate(u\"Save\"); y = TranslateColon( u\"Type\");\n"
                     "const char16_t* names[] = {Translatable(u\"New\")};\n"
                     "z = Translate(text); w = u\"Not marked\";\n"
                     "v = Translate(u\"A text \"\n    u\"in two pieces\") + u\"not\";\n");
    EXPECT_EQ(MarkedTexts(scratch.Path()),
              (std::set<std::string>{"A text in two pieces", "New", "Save", "Type"}));
}

class ShippedLanguagesTest : public testing::Test {
protected:
    void SetUp() override {
        // To-do files are written beside the translations, so the copy keeps them out of the built
        // folder.
        fs::copy(test::BuiltProgramFolder() / "language", scratch_ / "language");
        LoadLanguageIndex();
    }
    test::ScratchFolder scratch_;
    test::ScopedProgramFolder folder_{scratch_.Path() / ""};
    test::ScopedMessageCatalogue catalogue_;
};

TEST_F(ShippedLanguagesTest, ListsFiveLanguagesWithTheirCharacterSets) {
    ASSERT_EQ(LanguageCount(), 5);
    const char16_t* names[] = {u"English", u"Deutsch", u"Čeština", u"Polski", u"Français"};
    const int charsets[] = {1, 1, 238, 238, 1};
    for (int language = 0; language < 5; ++language) {
        EXPECT_EQ(LanguageName(language), names[language]);
        // LanguageName takes the number, but CurrentCharset goes by the current language, which
        // must be set first. No table has to be loaded for either.
        SetCurrentLanguage(language);
        EXPECT_EQ(CurrentCharset(), charsets[language]);
    }
}

TEST_F(ShippedLanguagesTest, TranslateEveryMasterTextAndNothingElse) {
    const std::vector<Text> master = ShippedMasterTexts();
    ASSERT_GT(master.size(), 50u);
    std::set<Text> keys;
    // Lowered to match the keys of the entries read below, which are compared as they are.
    for (const Text& text : master)
        keys.insert(LowerCase(text));
    // Starts at 1, as language 0 shows the texts as written and needs no translations.
    for (int language = 1; language < 5; ++language) {
        SetCurrentLanguage(language);
        LoadTranslationTable();
        const fs::path todo = ToDoFilePath();
        // Loading creates this file when a master text has no entry, so its absence shows that the
        // language is complete.
        EXPECT_FALSE(fs::exists(todo)) << todo << ": " << test::ReadBytes(todo).size() << " bytes";
        for (const Text& text : master)
            EXPECT_FALSE(Translate(text).empty()) << language << ": " << ToUtf8(text);
        const auto bytes = ReadFileBytes(TranslationFilePath());
        // The other direction: an entry whose text has left the master list is stale and could
        // never be asked for by a listed text.
        for (const Translation& entry : ReadTranslations(Utf16LeUnits(bytes.value()).substr(1)))
            EXPECT_TRUE(keys.count(entry.key)) << language << ": stale " << ToUtf8(entry.key);
    }
}

TEST_F(ShippedLanguagesTest, GermanSaysTheProjectWasSaved) {
    SetCurrentLanguage(1);
    LoadTranslationTable();
    EXPECT_EQ(Translate(u"Project saved"), u"Projekt gespeichert");
}

} // namespace
} // namespace tarvio
