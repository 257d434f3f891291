#include "core/documents/version.h"
#include "core/records/record_file.h"
#include "gui/main/help_commands.h"
#include "main_window_fixture.h"
#include "support/program_windows_fixture.h"

#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QTextDocument>
#include <QWindow>
#include <regex>
#include <utility>

namespace tarvio::gui::test {
namespace {

namespace fs = std::filesystem;

// Each guide asked for: the file, and the window it was asked over.
using Opened = std::vector<std::pair<fs::path, QWidget*>>;

// Call this once the window exists, as the help object is looked up among its children. The opener
// keeps a reference to the list, so the list must live as long as guides may be asked for.
void RecordOpenings(QObject& window, Opened& opened) {
    auto* help = window.findChild<HelpCommands*>("helpCommands");
    ASSERT_NE(help, nullptr);
    help->UseOpener(
        [&opened](const fs::path& guide, QWidget* over) { opened.emplace_back(guide, over); });
}

// The words of a text, each parted from the next by one blank.
std::string Words(const std::string& text) {
    // Line breaks count as blanks here, so texts wrapped at different widths compare equal. "  a\n
    // b " first becomes " a b ", then the cut from index 1 to 3 leaves "a b". A text of blanks
    // alone gives an empty string.
    const std::string single = std::regex_replace(text, std::regex(R"(\s+)"), " ");
    const size_t first = single.find_first_not_of(' ');
    return first == std::string::npos
               ? std::string()
               : single.substr(first, single.find_last_not_of(' ') + 1 - first);
}

// The licence paragraph and the copyright holder the package declares.
struct PackageLicence {
    std::string copyright;
    std::string text;
};

PackageLicence DeclaredLicence() {
    const std::string file =
        tarvio::test::ReadBytes(tarvio::test::TestData("../../packaging/copyright"));
    std::smatch copyright;
    std::smatch licence;
    EXPECT_TRUE(std::regex_search(file, copyright, std::regex(R"(\nCopyright: (.*)\n)")));
    // The group takes the indented lines that follow the "License:" line and ends at the first
    // line without a leading blank. The licence's short name on the "License:" line itself is not
    // part of the text.
    EXPECT_TRUE(
        std::regex_search(file, licence, std::regex(R"(\nLicense: [^\n]*\n((?: [^\n]*\n)+))")));
    return {copyright[1].str(), Words(licence[1].str())};
}

using HelpMenuTest = MainWindowTest;

TEST_F(HelpMenuTest, UserGuideAndF1OpenTheInstalledGuideOverTheWindowTheyWereAskedIn) {
    Start();
    Opened opened;
    RecordOpenings(*window, opened);
    const fs::path guide = tarvio::test::BuiltProgramFolder() / "help" / "index.html";
    // Expects exactly one request since the last call, then empties the list so that the next way
    // of asking is counted by itself.
    const auto expect = [&](const char* how) {
        ASSERT_EQ(opened.size(), 1u) << how;
        // Compares the files themselves, so another spelling of the same path passes.
        EXPECT_TRUE(fs::equivalent(opened[0].first, guide)) << how << ": " << opened[0].first;
        EXPECT_EQ(opened[0].second, window.get()) << how;
        opened.clear();
    };
    Trigger("menuitemUserGuide");
    expect("Help > User guide");
    // The key goes straight to a tree, a text field and a combo box, so F1 has to work whichever
    // of them has the focus.
    for (const char* name : {"treeviewProject", "editProjectName", "comboboxProjectState"}) {
        QTest::keyClick(Child<QWidget>(name), Qt::Key_F1);
        expect(name);
    }
    // The menu shows the key it answers.
    EXPECT_EQ(Child<QAction>("menuitemUserGuide")->shortcut(), QKeySequence(Qt::Key_F1));
    // F1 with a modifier is another key; the guide stays closed.
    for (const auto modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
        QTest::keyClick(Child<QWidget>("treeviewProject"), Qt::Key_F1, modifier);
    EXPECT_TRUE(opened.empty());
}

TEST_F(HelpMenuTest, AGuideThatIsNotInstalledSaysSoNamingItsFile) {
    const fs::path program = OwnProgramFolder();
    // The guide is removed before Start, so the program runs without it from the beginning.
    fs::remove_all(program / "help");
    Start();
    Opened opened;
    RecordOpenings(*window, opened);
    for (const bool byKey : {false, true}) {
        // Each round must bring one message of its own; those of the round before would otherwise
        // be counted again.
        dialogs.calls.clear();
        if (byKey)
            QTest::keyClick(Child<QWidget>("treeviewProject"), Qt::Key_F1);
        else
            Trigger("menuitemUserGuide");
        EXPECT_EQ(Messages(), (std::vector<std::string>{"The user guide is not installed\n" +
                                                        (program / "help" / "index.html").string() +
                                                        " | User guide"}))
            << byKey;
    }
    // A missing file is reported before the opener is reached, so nothing was recorded.
    EXPECT_TRUE(opened.empty());
}

TEST_F(HelpMenuTest, OverAModalWindowTheGuideStandsOverItUntilItCloses) {
    Start();
    // Shown with show() and not exec(), the modal window lets the test go on and send keys to it.
    QDialog modal(window.get());
    modal.setModal(true);
    modal.show();
    QTest::keyClick(&modal, Qt::Key_F1);
    auto* guide = window->findChild<QWidget*>("GuideF");
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    // A widget has a window handle only once its native window is made, and the transient parent
    // is read from that handle.
    ASSERT_NE(guide->windowHandle(), nullptr);
    // A modal window leaves only the windows that stand over it open to the user.
    EXPECT_EQ(guide->windowHandle()->transientParent(), modal.windowHandle());
    modal.done(QDialog::Rejected);
    // The guide must pass to the main window when the modal one closes, or it would still be tied
    // to a window that is gone from the screen.
    EXPECT_EQ(guide->windowHandle()->transientParent(), window->windowHandle());
    // Asked for in the main window again, it stays over that.
    Trigger("menuitemUserGuide");
    EXPECT_EQ(guide->windowHandle()->transientParent(), window->windowHandle());
}

TEST_F(HelpMenuTest, AboutShowsTheVersionTheQtItRunsOnAndTheLicenceThePackageDeclares) {
    Start();
    std::map<std::string, std::string> shown;
    // Runs while the About window is shown and collects its title and the text of each label that
    // has an object name. The whole map is compared below, so a new named label needs an entry
    // there as well.
    dialogs.modals.push_back([&shown](QDialog& about) {
        shown["title"] = about.windowTitle().toStdString();
        for (const QLabel* label : about.findChildren<QLabel*>())
            if (!label->objectName().isEmpty())
                shown[label->objectName().toStdString()] = label->text().toStdString();
        return true;
    });
    Trigger("menuitemAbout");
    ASSERT_EQ(dialogs.CallsOf(Kind::Modal).size(), 1u);
    const PackageLicence declared = DeclaredLicence();
    // qVersion() gives the Qt loaded at run time, which may differ from the one the program was
    // built with.
    EXPECT_EQ(shown, (std::map<std::string, std::string>{
                         {"title", "About"},
                         {"labelAboutProgram", "Tarvio User Software"},
                         {"labelAboutVersion", "Version: " + ToUtf8(VersionText())},
                         {"labelAboutQt", std::string("Qt version: ") + qVersion()},
                         {"labelAboutCopyright", "© " + declared.copyright},
                         {"labelAboutLicence", declared.text},
                     }));
    // Written out as well, because the comparison above takes its version from the same function
    // as the program may and would not notice a wrong number.
    EXPECT_EQ(ToUtf8(VersionText()), "15.2.0");
}

TEST(UserGuide, StatesTheCopyrightAndTheLicenceThePackageDeclares) {
    // Laying out a text document needs fonts, and so a running Qt application. This test has no
    // fixture that would make one.
    tarvio::test::EnsureApplication();
    QTextDocument guide;
    // Turned into plain text, the guide is compared by the words a reader sees, whatever tags or
    // entities stand between them.
    guide.setHtml(QString::fromStdString(
        tarvio::test::ReadBytes(tarvio::test::BuiltProgramFolder() / "help" / "index.html")));
    const std::string text = Words(guide.toPlainText().toStdString());
    const PackageLicence declared = DeclaredLicence();
    EXPECT_NE(text.find("© " + declared.copyright + ". " + declared.text), std::string::npos);
}

// F1 in a window the main window shows modally, here the records window.
class HelpInOtherWindowsTest : public tarvio::test::ProgramWindowsTest {
protected:
    QWidget& Tested() override { return *windows->mainF; }
};

TEST_F(HelpInOtherWindowsTest, F1InTheRecordsWindowOpensTheGuideOverIt) {
    Opened opened;
    RecordOpenings(*windows->mainF, opened);
    RecordModel record;
    record.RecordCount = 1;
    record.RecordSet[0] = {u"7.3.2014", u"10:00:00", u"1000", u"300", u"20"};
    const auto file = scratch / "day.reco";
    ASSERT_TRUE(WriteRecordFile(file, record));
    QWidget* records = nullptr;
    // The window is noted while it is shown and compared after OpenThroughMain returns, so it must
    // outlive its time on the screen.
    dialogs.modals.push_back([&records](QDialog& shown) {
        records = &shown;
        QTest::keyClick(&shown, Qt::Key_F1);
        return false;
    });
    OpenThroughMain("actOpenRecordFile", file);
    ASSERT_NE(records, nullptr);
    EXPECT_EQ(records->objectName().toStdString(), "RecordsF");
    ASSERT_EQ(opened.size(), 1u);
    // The help object belongs to the main window, yet the guide must be asked for over the window
    // in which F1 was pressed.
    EXPECT_EQ(opened[0].second, records);
}

} // namespace
} // namespace tarvio::gui::test
