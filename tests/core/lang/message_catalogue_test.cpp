/*
 * Tests the message catalogue: reading the index, loading a translation table, looking texts up,
 * and keeping the to-do file of texts without a translation. The usual order is LoadLanguageIndex,
 * SetCurrentLanguage, LoadTranslationTable, then lookups, with WriteToDoFiles at the end. Loading
 * lists the master texts the language lacks, while lookups only note their misses for later. All
 * of this is global state, restored by the guard in the fixture.
 */
#include "core/common/error.h"
#include "core/common/program_folder.h"
#include "core/lang/message_catalogue.h"
#include "core/lang/translate.h"
#include "support/not_a_file.h"
#include "support/scoped_globals.h"
#include "support/test_folders.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

using test::ReadBytes;
using test::Utf16Le;
using test::WriteBytes;

class MessageCatalogueTest : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(languages_);
        // Uneven on purpose: language 2 has no name and a file name that leaves the folder, and
        // only language 1 has a charset.
        Write("messages.ini", "[Main]\nTotal=3\n[Names]\n0=English\n1=Deutsch\n"
                              "[Files]\n0=messages_uk.txt\n1=de.txt\n2=../escape.txt\n"
                              "[Charsets]\n1=238\n");
        WriteUtf16("messages_uk.txt", "Save;\t\r\nProject saved;\t\r\nExit;\t\r\n");
        // The keys differ from the master list in case, "save" comes twice, and Exit is absent,
        // which makes it the one master text German lacks.
        WriteUtf16("de.txt", "project saved; Projekt gespeichert\r\nSAVE;Speichern\r\n"
                             "save;second wins not\r\n");
        // Comes after messages.ini is written, since the tests count on this index.
        LoadLanguageIndex();
    }
    void Write(const std::string& name, const std::string& bytes) {
        WriteBytes(languages_ / name, bytes);
    }
    void WriteUtf16(const std::string& name, const std::string& utf8) {
        Write(name, Utf16Le(utf8));
    }
    std::string ToDo() const { return ReadBytes(languages_ / "de.txt.todo"); }
    // Loads the table of the current language, so that must be set first. FAIL leaves only this
    // helper, and the calling test goes on.
    void ExpectCannotOpen() {
        try {
            LoadTranslationTable();
            FAIL() << "the table loaded";
        } catch (const Error& error) {
            EXPECT_EQ(error.Message(), u"Error - cannot open file");
        }
    }

    test::ScratchFolder scratch_;
    // Built from scratch_, so it has to be declared after it.
    std::filesystem::path languages_ = scratch_.Path() / "language";
    test::ScopedProgramFolder folder_{scratch_.Path() / ""};
    test::ScopedMessageCatalogue catalogue_;
};

TEST_F(MessageCatalogueTest, LanguageZeroShowsTextsAsWrittenAndWritesNoToDo) {
    SetCurrentLanguage(0);
    LoadTranslationTable();
    EXPECT_EQ(Translate(u"Project saved"), u"Project saved");
    // A text found nowhere comes back as it was asked for, and in language 0 it is not noted as a
    // miss.
    EXPECT_EQ(Translate(u"Nowhere"), u"Nowhere");
    WriteToDoFiles();
    EXPECT_FALSE(std::filesystem::exists(languages_ / "messages_uk.txt.todo"));
}

TEST_F(MessageCatalogueTest, LooksUpWithoutRegardToCaseAndTheFirstEntryWins) {
    SetCurrentLanguage(1);
    LoadTranslationTable();
    // The file has this key in lower case; the case of the question does not matter either.
    EXPECT_EQ(Translate(u"Project saved"), u"Projekt gespeichert");
    EXPECT_EQ(Translate(u"PROJECT SAVED"), u"Projekt gespeichert");
    // SAVE and save are one key, and the first line with it decides.
    EXPECT_EQ(Translate(u"Save"), u"Speichern");
    EXPECT_EQ(TranslatePadded(u"Save"), u" Speichern ");
    EXPECT_EQ(TranslateColon(u"Save"), u"Speichern: ");
    EXPECT_EQ(TranslateEllipsis(u"Save"), u"Speichern...");
    EXPECT_EQ(CurrentCharset(), 238);
    EXPECT_EQ(LanguageName(1), u"Deutsch");
    EXPECT_EQ(LanguageName(2), u"---");
    EXPECT_EQ(LanguageCount(), 3);
}

TEST_F(MessageCatalogueTest, ToDoListsMasterTextsThenEveryMissAsAsked) {
    SetCurrentLanguage(1);
    LoadTranslationTable();
    // Of the three master texts only Exit has no German entry, so loading writes that one line.
    EXPECT_EQ(ToDo(), Utf16Le("Exit;\t\n"));
    EXPECT_EQ(Translate(u"  Odd Text "), u"  Odd Text ");
    // Repeated misses are not merged: three lookups give three lines.
    for (int i = 0; i < 3; ++i)
        Translate(u"Exit");
    // The lookups only note their misses; the program's end writes them.
    EXPECT_EQ(ToDo(), Utf16Le("Exit;\t\n"));
    WriteToDoFiles();
    const std::string afterRun = Utf16Le("Exit;\t\n  Odd Text ;\t\nExit;\t\nExit;\t\nExit;\t\n");
    EXPECT_EQ(ToDo(), afterRun);
    // The first call used up the noted misses, so a second one adds nothing.
    WriteToDoFiles();
    EXPECT_EQ(ToDo(), afterRun);
    Translate(u"Later");
    // Loading the same language again starts its to-do file afresh, and the miss noted for "Later"
    // does not survive it.
    LoadTranslationTable();
    EXPECT_EQ(ToDo(), Utf16Le("Exit;\t\n"));
    WriteToDoFiles();
    EXPECT_EQ(ToDo(), Utf16Le("Exit;\t\n"));
}

TEST_F(MessageCatalogueTest, ALookupThatMissesWritesNothing) {
    // Covers the whole master list, so loading has nothing to list and creates no to-do file.
    WriteUtf16("de.txt", "save;Speichern\r\nproject saved;Projekt gespeichert\r\nexit;Ende\r\n");
    SetCurrentLanguage(1);
    LoadTranslationTable();
    ASSERT_FALSE(std::filesystem::exists(languages_ / "de.txt.todo"));
    EXPECT_EQ(Translate(u"Unheard of"), u"Unheard of");
    EXPECT_FALSE(std::filesystem::exists(languages_ / "de.txt.todo"));
    WriteToDoFiles();
    EXPECT_EQ(ToDo(), Utf16Le("Unheard of;\t\n"));
    // A file there already keeps its mark and lines, the new ones after them.
    Translate(u"Unheard of");
    // A text that is found adds no line.
    Translate(u"Save");
    EXPECT_EQ(ToDo(), Utf16Le("Unheard of;\t\n"));
    WriteToDoFiles();
    EXPECT_EQ(ToDo(), Utf16Le("Unheard of;\t\nUnheard of;\t\n"));
}

TEST_F(MessageCatalogueTest, SwitchingLanguageLeavesThePreviousToDoAsItWas) {
    WriteUtf16("fr.txt", "exit;Quitter\r\n");
    Write("messages.ini", "[Files]\n1=de.txt\n2=fr.txt\n");
    LoadLanguageIndex();
    SetCurrentLanguage(1);
    LoadTranslationTable();
    // Noted while German is current, so it belongs in the German file and not in the French one.
    Translate(u"Missing");
    SetCurrentLanguage(2);
    LoadTranslationTable();
    const std::string german = Utf16Le("Exit;\t\nMissing;\t\n");
    // Nobody called WriteToDoFiles, yet the miss is there: moving to another language writes out
    // what was noted for the old one.
    EXPECT_EQ(ToDo(), german);
    EXPECT_EQ(ReadBytes(languages_ / "fr.txt.todo"), Utf16Le("Save;\t\nProject saved;\t\n"));
    Translate(u"Absent");
    WriteToDoFiles();
    EXPECT_EQ(ToDo(), german);
    EXPECT_EQ(ReadBytes(languages_ / "fr.txt.todo"),
              Utf16Le("Save;\t\nProject saved;\t\nAbsent;\t\n"));
}

TEST_F(MessageCatalogueTest, MissingTranslationFileKeepsTheTable) {
    SetCurrentLanguage(1);
    LoadTranslationTable();
    // The table is already in memory, so the failed reload must leave it usable.
    std::filesystem::remove(languages_ / "de.txt");
    ExpectCannotOpen();
    EXPECT_EQ(Translate(u"Save"), u"Speichern");
}

TEST_F(MessageCatalogueTest, AFolderInPlaceOfAFileCannotBeOpened) {
    std::filesystem::remove(languages_ / "de.txt");
    // The path exists but is a folder, which has to fail like a missing file.
    std::filesystem::create_directory(languages_ / "de.txt");
    SetCurrentLanguage(1);
    ExpectCannotOpen();
}

// Runs the tests below once for each kind of thing in kNotFiles that can stand where a file is
// expected.
class MessageCatalogueOf : public MessageCatalogueTest,
                           public testing::WithParamInterface<test::NotAFile> {};

TEST_P(MessageCatalogueOf, ATranslationFileCannotBeOpened) {
    std::filesystem::remove(languages_ / "de.txt");
    // The content would load from an ordinary file, so the failure is due to the kind of file
    // alone.
    test::MakeNotAFile(GetParam(), languages_ / "de.txt", Utf16Le("save;Speichern\r\n"));
    SetCurrentLanguage(1);
    ExpectCannotOpen();
}

TEST_P(MessageCatalogueOf, AMasterListCannotBeOpened) {
    std::filesystem::remove(languages_ / "messages_uk.txt");
    test::MakeNotAFile(GetParam(), languages_ / "messages_uk.txt", Utf16Le("Exit;\t\r\n"));
    SetCurrentLanguage(1);
    ExpectCannotOpen();
    // Without a master list there is nothing to compare with, so no to-do file is begun.
    EXPECT_FALSE(std::filesystem::exists(languages_ / "de.txt.todo"));
}

INSTANTIATE_TEST_SUITE_P(NotAFile, MessageCatalogueOf, testing::ValuesIn(test::kNotFiles));

TEST_F(MessageCatalogueTest, MissingMasterListLeavesTheNewTableAndNoToDo) {
    std::filesystem::remove(languages_ / "messages_uk.txt");
    SetCurrentLanguage(1);
    ExpectCannotOpen();
    EXPECT_FALSE(std::filesystem::exists(languages_ / "de.txt.todo"));
    // The new table is in place before the master list is read, so its translations work despite
    // the error.
    EXPECT_EQ(Translate(u"Save"), u"Speichern");
}

TEST_F(MessageCatalogueTest, AnUnsafeFileNameGivesTheLanguageNoFile) {
    // The file exists and is well formed, so only its name, which leads out of the language
    // folder, can be the reason for the failure.
    WriteUtf16("../escape.txt", "save;Escaped\r\n");
    // Any write to the to-do file beside it would replace or extend this content.
    Write("../escape.txt.todo", "keep");
    SetCurrentLanguage(2);
    EXPECT_TRUE(TranslationFilePath().empty());
    ExpectCannotOpen();
    Translate(u"Save");
    WriteToDoFiles();
    EXPECT_EQ(ReadBytes(scratch_.Path() / "escape.txt.todo"), "keep");
}

TEST_F(MessageCatalogueTest, LanguagesOutsideTheListFailToLoadAndWriteNothing) {
    // The index holds languages 0 to 2, so 3 is the first one past its end.
    for (const int language : {3, 99, 100, -1, 5000}) {
        SetCurrentLanguage(language);
        ExpectCannotOpen();
        EXPECT_EQ(Translate(u"Exit"), u"Exit");
        EXPECT_EQ(CurrentCharset(), 1);
    }
    WriteToDoFiles();
    // Just the three files of SetUp, although each language in the loop missed a lookup.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(languages_), {}), 3);
}

TEST_F(MessageCatalogueTest, AtMostAHundredLanguagesAreHeld) {
    // Too large a total is cut to kMaxLanguages, and a negative one counts as 0.
    Write("messages.ini", "[Main]\nTotal=100000\n");
    LoadLanguageIndex();
    EXPECT_EQ(LanguageCount(), kMaxLanguages);
    Write("messages.ini", "[Main]\nTotal=-4\n");
    LoadLanguageIndex();
    EXPECT_EQ(LanguageCount(), 0);
}

TEST_F(MessageCatalogueTest, AMissingIndexGivesFiveDefaultLanguages) {
    std::filesystem::remove(languages_ / "messages.ini");
    LoadLanguageIndex();
    EXPECT_EQ(LanguageCount(), 5);
    // 4 is the last of the five defaults, which have no name, use the master list as their file
    // and have charset 1.
    SetCurrentLanguage(4);
    EXPECT_EQ(LanguageName(4), u"---");
    EXPECT_EQ(TranslationFilePath(), languages_ / "messages_uk.txt");
    EXPECT_EQ(CurrentCharset(), 1);
}

TEST_F(MessageCatalogueTest, AnOddTrailingByteEndsTheFile) {
    // Units take two bytes, so the single byte at the end is dropped. The last entry counts even
    // without a line break.
    Write("de.txt", Utf16Le("save;Speichern\r\nexit;Ende") + "\x41");
    SetCurrentLanguage(1);
    LoadTranslationTable();
    EXPECT_EQ(Translate(u"Exit"), u"Ende");
}

TEST_F(MessageCatalogueTest, AGuardPutsBackTheIndexTheLanguageAndTheTable) {
    SetCurrentLanguage(1);
    LoadTranslationTable();
    {
        const test::ScopedMessageCatalogue guard(1);
        // Changes the file as well as the table, so the old translation can no longer be had by
        // loading again.
        WriteUtf16("de.txt", "save;Sichern\r\n");
        LoadTranslationTable();
        EXPECT_EQ(Translate(u"Save"), u"Sichern");
        Write("messages.ini", "[Main]\nTotal=1\n");
        LoadLanguageIndex();
        SetCurrentLanguage(0);
        EXPECT_EQ(LanguageCount(), 1);
    }
    EXPECT_EQ(LanguageCount(), 3);
    EXPECT_EQ(CurrentLanguage(), 1);
    // The file now says Sichern, so this answer can only come from a table the guard kept.
    EXPECT_EQ(Translate(u"Save"), u"Speichern");
}

} // namespace
} // namespace tarvio
