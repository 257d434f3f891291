/*
 * Tests the choice of a language: the list offered, switching to another, and falling back to
 * English when one cannot be loaded. The fixture writes a small language folder, points the
 * program folder at it and loads its index through WriteIndex. The current language and its table
 * are global state, so the tests set them through the calls under test, and the fixture's guards
 * put them back afterwards.
 */
#include "core/common/error.h"
#include "core/common/program_folder.h"
#include "core/lang/language_choice.h"
#include "core/lang/message_catalogue.h"
#include "core/lang/translate.h"
#include "support/scoped_globals.h"
#include "support/test_folders.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace tarvio {
namespace {

namespace fs = std::filesystem;

// A language folder of its own: the master list, German and Polish with one translation each,
// and language 3 whose file is missing.
class LanguageChoiceTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(scratch_ / "language");
        WriteIndex(4);
        test::WriteBytes(scratch_ / "language" / "messages_uk.txt",
                         test::Utf16Le("Project saved;\t\r\n"));
        // Each line is the text, a semicolon and the translation; the blank after the semicolon is
        // not part of what Translate gives back.
        test::WriteBytes(scratch_ / "language" / "messages_de.txt",
                         test::Utf16Le("Project saved; Projekt gespeichert\r\n"));
        test::WriteBytes(scratch_ / "language" / "messages_pl.txt",
                         test::Utf16Le("Project saved; Projekt zapisany\r\n"));
    }
    // Builds the three sections side by side and joins them at the end, then reloads the index,
    // since a new messages.ini has no effect until it is read. A test may call it again with
    // another total.
    void WriteIndex(int total) {
        std::string ini = "[Main]\r\nTotal=" + std::to_string(total) + "\r\n[Names]\r\n";
        std::string charsets = "[Charsets]\r\n";
        std::string files = "[Files]\r\n";
        for (int i = 0; i < total; ++i) {
            const std::string n = std::to_string(i);
            ini += n + "=" + (i == 1 ? "Deutsch" : "Language " + n) + "\r\n";
            // Only Polish gets 238, so a charset taken from the wrong entry is noticed.
            charsets += n + "=" + (i == 2 ? "238" : "1") + "\r\n";
            const char* file = i == 1   ? "messages_de.txt"
                               : i == 2 ? "messages_pl.txt"
                               : i == 3 ? "messages_none.txt"
                                        : "messages_uk.txt";
            // From 4 on, languages share the master list as their file, so a long index needs no
            // further files.
            files += n + "=" + file + "\r\n";
        }
        test::WriteBytes(scratch_ / "language" / "messages.ini", ini + charsets + files);
        LoadLanguageIndex();
    }

    // Declared first because folder_ is built from its path; members go in reverse order, so the
    // guards are undone while the folder still exists.
    test::ScratchFolder scratch_;
    test::ScopedProgramFolder folder_{scratch_.Path() / ""};
    test::ScopedMessageCatalogue catalogue_;
};

TEST_F(LanguageChoiceTest, OffersTheFirstTwentyFiveLanguagesOfTheIndex) {
    // Of languages 0 to 29, the choices stop at 24.
    WriteIndex(30);
    const std::vector<LanguageChoice> choices = LanguageChoices();
    ASSERT_EQ(choices.size(), 25u);
    EXPECT_EQ(choices[1].name, u"Deutsch");
    EXPECT_EQ(choices[2].charset, 238);
    EXPECT_EQ(choices[24].name, u"Language 24");
}

TEST_F(LanguageChoiceTest, SwitchingLoadsTheNewTable) {
    SwitchLanguage(1);
    EXPECT_EQ(CurrentLanguage(), 1);
    EXPECT_EQ(Translate(u"Project saved"), u"Projekt gespeichert");
}

TEST_F(LanguageChoiceTest, AMissingTranslationFileKeepsThePreviousLanguage) {
    SwitchLanguage(1);
    // Language 3 is in the index but its file was never written. Both the number and the table
    // must stay German.
    EXPECT_THROW(SwitchLanguage(3), Error);
    EXPECT_EQ(CurrentLanguage(), 1);
    EXPECT_EQ(Translate(u"Project saved"), u"Projekt gespeichert");
}

TEST_F(LanguageChoiceTest, AMissingMasterListKeepsThePreviousLanguageAndItsTable) {
    SwitchLanguage(1);
    // The Polish file is still there, so it is the master list that makes the load fail.
    // LoadTranslationTable alone would leave the Polish table in place, so SwitchLanguage has to
    // put the German one back.
    fs::remove(scratch_ / "language" / "messages_uk.txt");
    EXPECT_THROW(SwitchLanguage(2), Error);
    EXPECT_EQ(CurrentLanguage(), 1);
    EXPECT_EQ(Translate(u"Project saved"), u"Projekt gespeichert");
}

TEST_F(LanguageChoiceTest, ALanguageThatCannotBeLoadedGivesWayToEnglishNamingWhatItLacks) {
    const fs::path folder = scratch_ / "language";
    // No fault means the language loads. Language 3 is listed, so the fault names its own file; 4
    // is the first past a total of 4, so the fault names the index.
    const struct {
        int language;
        std::optional<LanguageFault> fault;
    } cases[] = {
        {1, std::nullopt},
        {2, std::nullopt},
        {3, LanguageFault{false, folder / "messages_none.txt"}},
        {4, LanguageFault{true, folder / "messages.ini"}},
        {99, LanguageFault{true, folder / "messages.ini"}},
        {-1, LanguageFault{true, folder / "messages.ini"}},
    };
    for (const auto& c : cases) {
        // Starts from Polish, so that ending at 0 is the work of the call and not the starting
        // value.
        SetCurrentLanguage(2);
        const std::optional<LanguageFault> fault = UseLanguageOrEnglish(c.language);
        // Fatal, because the fault is dereferenced below.
        ASSERT_EQ(fault.has_value(), c.fault.has_value()) << c.language;
        EXPECT_EQ(CurrentLanguage(), c.fault ? 0 : c.language);
        if (c.fault) {
            EXPECT_EQ(fault->unlisted, c.fault->unlisted) << c.language;
            EXPECT_EQ(fault->file, c.fault->file) << c.language;
        }
        // Whichever language was settled on must load; an exception here fails the test.
        LoadTranslationTable();
    }
    // Without the master list English cannot be loaded either: the language stays, and its load
    // fails as it would.
    fs::remove(folder / "messages_uk.txt");
    const std::optional<LanguageFault> master = LanguageFaultOf(1);
    ASSERT_TRUE(master);
    EXPECT_FALSE(master->unlisted);
    EXPECT_EQ(master->file, folder / "messages_uk.txt");
    // No fault is reported, although language 1 has one, because English is no way out here.
    EXPECT_FALSE(UseLanguageOrEnglish(1));
    EXPECT_EQ(CurrentLanguage(), 1);
    EXPECT_THROW(LoadTranslationTable(), Error);
}

} // namespace
} // namespace tarvio
