/*
 * Switches the program's language through its own command and checks that the visible texts
 * follow. Switch queues the answer to the dialog and then triggers the command; the texts of the
 * window are then compared with SourceTranslations, which reads the shipped files without the
 * program's own loader. The other tests cover a cancelled dialog and a translation file that is
 * gone, where language and texts must stay as they were.
 */
#include "main_window_fixture.h"

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <fstream>
#include <map>

namespace tarvio::gui::test {
namespace {

// The translations of a shipped language as its source file in data/ writes them.
std::map<std::string, std::string> SourceTranslations(const std::string& file) {
    // Splits each line at its first semicolon, so a translation may contain more of them. "Project
    // name; Projektname" gives the key "Project name" and the text "Projektname". The key is taken
    // as written, while the text loses blanks, tabs and a carriage return at its ends. Lines
    // without a semicolon are skipped, and a repeated key keeps its last text.
    std::ifstream in(tarvio::test::TestData("../../data/language/" + file));
    std::map<std::string, std::string> texts;
    for (std::string line; std::getline(in, line);) {
        const auto semicolon = line.find(';');
        if (semicolon == std::string::npos)
            continue;
        std::string text = line.substr(semicolon + 1);
        text.erase(0, text.find_first_not_of(" \t"));
        text.erase(text.find_last_not_of(" \t\r") + 1);
        texts[line.substr(0, semicolon)] = text;
    }
    return texts;
}

class LanguageCommandTest : public MainWindowTest {
protected:
    // The Language command with the language's button checked and OK.
    void Switch(int language) {
        // The answer has to be queued before the command is triggered, because the dialog is shown
        // and answered within that call. Language 3 clicks "radioLanguage3".
        dialogs.modals.push_back([language](QDialog& shown) {
            shown.findChild<QRadioButton*>(QStringLiteral("radioLanguage%1").arg(language))
                ->click();
            return true;
        });
        Trigger("actLanguage");
    }
    std::string TabText(const char* tab) {
        auto* pages = Child<QTabWidget>("PageEdit");
        // The tab is found by its page, so its position among the tabs does not matter.
        return pages->tabText(pages->indexOf(Child<QWidget>(tab))).toStdString();
    }
    std::string LabelText(const char* name) { return Child<QLabel>(name)->text().toStdString(); }
    // Each menu of the bar has a mnemonic of its own, and so have Ok and Cancel of each page.
    void ExpectMnemonicsApart(int language) {
        QList<QKeySequence> keys;
        for (const char* name : {"menuitemFile", "menuitemEdit", "menuitemPrint2",
                                 "menuitemOptions", "menuitemHelp"}) {
            // Qt turns "&File" into Alt+F and gives an empty sequence for a text without a
            // mnemonic.
            const QKeySequence key = QKeySequence::mnemonic(Child<QMenu>(name)->title());
            EXPECT_FALSE(key.isEmpty()) << language << " " << name;
            EXPECT_FALSE(keys.contains(key)) << language << " " << name;
            keys << key;
        }
        for (const auto& [ok, cancel] :
             {std::pair{"buttonOk", "buttonCancel"}, std::pair{"diaBrOk", "diaBrCancel"}}) {
            // Each pair starts from a copy of the menus' keys. Ok and Cancel must differ from the
            // menus and from each other, but the two pages may use the same letters.
            QList<QKeySequence> page = keys;
            for (const char* name : {ok, cancel}) {
                const QKeySequence key = QKeySequence::mnemonic(Child<QPushButton>(name)->text());
                EXPECT_FALSE(key.isEmpty()) << language << " " << name;
                EXPECT_FALSE(page.contains(key)) << language << " " << name;
                page << key;
            }
        }
    }
};

TEST_F(LanguageCommandTest, EachShippedLanguageChangesMenusPagesAndTree) {
    // Taken before Start, because the translation and to-do files used below are looked for in
    // this folder.
    const auto program = OwnProgramFolder();
    Start();
    const char* files[] = {"messages_de.txt", "messages_cz.txt", "messages_pl.txt",
                           "messages_fr.txt"};
    // The languages are switched in one run, so each switch after the first starts from texts
    // already translated, not from the English ones. The order of the files must match the numbers
    // of the dialog's buttons, 1 for the first.
    for (int language = 1; language <= 4; ++language) {
        const auto todo = program / "language" / (std::string(files[language - 1]) + ".todo");
        // An old to-do file is planted so that its absence after the switch shows it was dealt
        // with, and not merely never written.
        tarvio::test::WriteBytes(todo, "stale");
        Switch(language);
        EXPECT_TRUE(Messages().empty()) << language;
        auto source = SourceTranslations(files[language - 1]);
        // The mnemonic stands before the first letter of the translated title.
        EXPECT_EQ(Child<QMenu>("menuitemFile")->title().toStdString(), "&" + source["File"]);
        ExpectMnemonicsApart(language);
        EXPECT_EQ(Child<QAction>("menuitemLanguage")->text().toStdString(),
                  source["Language"] + "...");
        EXPECT_EQ(LabelText("labelPrjName"), source["Project name"]);
        EXPECT_EQ(LabelText("labelBranchName"), source["Branch name"]);
        EXPECT_EQ(LabelText("labelPrjInputPressure"), source["Input pressure"] + " [kPa]");
        EXPECT_EQ(LabelText("labelPrjConfirm"), source["Confirm changes ?"]);
        // The presetting fields are captioned after the valve shown, in the language too.
        EXPECT_EQ(LabelText("labelPrjPresetting"), source["Presetting"]);
        EXPECT_EQ(LabelText("labelBranchPreset"), source["Presetting"]);
        // The caption is padded with twenty blanks on each side, and the translation must keep
        // them.
        EXPECT_EQ(TabText("TabBranch"),
                  std::string(20, ' ') + source["Branch"] + std::string(20, ' '));
        EXPECT_EQ(TreeTexts()[0], source["Project"]);
        EXPECT_EQ(LabelText("panelVersion"), " " + source["Version"] + " 15.2.0");
        // A screen reader announces the field by this name, so it has to change along with the
        // visible label.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(Child<QLineEdit>("editProjectName"))
                      ->text(QAccessible::Name)
                      .toStdString(),
                  source["Project name"]);
        // The to-do file is made anew: every text of the master list is translated.
        EXPECT_FALSE(std::filesystem::exists(todo)) << todo;
        EXPECT_EQ(CurrentLanguage(), language);
        // The character set kept as a property of the window has to follow the language too.
        EXPECT_EQ(window->property("charset").toInt(), CurrentCharset());
    }
}

TEST_F(LanguageCommandTest, CancelChangesNothing) {
    Start();
    // The other language's button is clicked before the dialog is cancelled, so a choice applied
    // on the click alone would show here.
    dialogs.modals.push_back([](QDialog& shown) {
        shown.findChild<QRadioButton*>("radioLanguage1")->click();
        return false;
    });
    Trigger("actLanguage");
    EXPECT_EQ(CurrentLanguage(), 0);
    EXPECT_EQ(Child<QMenu>("menuitemFile")->title().toStdString(), "&File");
}

TEST_F(LanguageCommandTest, AMissingTranslationFileKeepsTheLanguageAndItsTexts) {
    const auto program = OwnProgramFolder();
    Start();
    // Starting from language 1 shows that a failed switch keeps the language in use and does not
    // fall back to 0.
    Switch(1);
    const std::string file = Child<QMenu>("menuitemFile")->title().toStdString();
    // Removed only after the program has started and switched once, so the file is found missing
    // when the command asks for it.
    std::filesystem::remove(program / "language" / "messages_fr.txt");
    Switch(4);
    // The message itself comes in the language still in use, both its text and its title.
    EXPECT_EQ(Messages(), std::vector<std::string>{"Fehler - Datei kann nicht geöffnet werden | "
                                                   "Fehler"});
    EXPECT_EQ(CurrentLanguage(), 1);
    EXPECT_EQ(Child<QMenu>("menuitemFile")->title().toStdString(), file);
    EXPECT_EQ(LabelText("labelPrjName"), "Projektname");
}

} // namespace
} // namespace tarvio::gui::test
