/*
 * Feeds short UTF-16 texts to ReadTranslations and ReadMasterTexts and compares what they return.
 * A table of corner cases fixes the rules for keys, texts and line ends, a generated text shows
 * the limit on entries, and the last test covers the master list, which holds texts without
 * translations.
 */
#include "core/lang/translation_file.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

struct EntryCase {
    const char* name;
    const char16_t* units;
    std::vector<Translation> entries;
};

class TranslationFileTest : public testing::TestWithParam<EntryCase> {};

TEST_P(TranslationFileTest, ReadsEntriesAsWritten) {
    const auto entries = ReadTranslations(GetParam().units);
    // Stops the test on a different count, since the loop below indexes both vectors by the same
    // i.
    ASSERT_EQ(entries.size(), GetParam().entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].key, GetParam().entries[i].key) << i;
        EXPECT_EQ(entries[i].text, GetParam().entries[i].text) << i;
    }
}

// The unit right after the semicolon is not taken as a line end: in "a;\nb;c\n" the first LF
// becomes part of the text, which runs on to the second LF and gives "\nb;c".
INSTANTIATE_TEST_SUITE_P(
    Corners, TranslationFileTest,
    testing::Values(
        EntryCase{"TabThenCrLf",
                  u"Project saved;\tProjekt gespeichert\r\n",
                  {{u"project saved", u"Projekt gespeichert"}}},
        EntryCase{"KeyKeepsItsBlank", u"Save ; Speichern\n", {{u"save ", u"Speichern"}}},
        EntryCase{"OnlyTheFirstBlankIsSkipped", u"a;  b \n", {{u"a", u" b "}}},
        EntryCase{
            "SemicolonThenLfTakesTheNextLine", u"a;\nb;c\nd;e\n", {{u"a", u"\nb;c"}, {u"d", u"e"}}},
        EntryCase{
            "BlankThenLfIsEmpty", u"a; \nb;\r\nc;x\n", {{u"a", u""}, {u"b", u""}, {u"c", u"x"}}},
        EntryCase{"TabsAndCrInsideAreDropped", u"a;x\ty\rz\n", {{u"a", u"xyz"}}},
        EntryCase{"BlankLineStartsTheNextKey", u"a;x\n\nb;y\n", {{u"a", u"x"}, {u"\nb", u"y"}}},
        EntryCase{"LastLineWithoutLf", u"a;x", {{u"a", u"x"}}},
        EntryCase{"KeyCutOffByTheEnd", u"a;x\nbroken", {{u"a", u"x"}}},
        EntryCase{"SemicolonAtTheVeryEnd", u"a;", {{u"a", u""}}},
        EntryCase{"KeysInLowerCase",
                  u"ÜBERSICHT ČÁST ŁÓDŹ ΣΩ ДОМ;x\n",
                  {{u"übersicht část łódź σω дом", u"x"}}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(TranslationFile, ReadsAtMost999EntriesOfAnyLength) {
    Text units;
    const Text longKey(5000, u'k');
    units += longKey + u";" + Text(7000, u'v') + u"\n";
    // Together with the long entry this makes 1200 entries, 201 more than are returned. The long
    // one has index 0, so key998 lands at index 998.
    for (int i = 1; i < 1200; ++i)
        units += u"key" + FromUtf8(std::to_string(i)) + u";x\n";
    const auto entries = ReadTranslations(units);
    ASSERT_EQ(entries.size(), 999u);
    EXPECT_EQ(entries[0].key, longKey);
    EXPECT_EQ(entries[0].text.size(), 7000u);
    EXPECT_EQ(entries[998].key, u"key998");
}

TEST(MasterList, SkipsThreeUnitsAfterEachTextAndTrims) {
    EXPECT_EQ(ReadMasterTexts(u"Save;\t\r\nSave as;\t\r\n  Exit \t;\t\r\n"),
              (std::vector<Text>{u"Save", u"Save as", u"Exit"}));
    // An entry of no characters is left out, and the last text needs no semicolon.
    EXPECT_EQ(ReadMasterTexts(u"Save;\t\r\n;\t\r\nEdit"), (std::vector<Text>{u"Save", u"Edit"}));
    // Just two units follow the semicolon, so the skip of three reaches the end of the text and
    // adds nothing.
    EXPECT_EQ(ReadMasterTexts(u"Save;ab"), (std::vector<Text>{u"Save"}));
    EXPECT_TRUE(ReadMasterTexts(u"").empty());
}

} // namespace
} // namespace tarvio
