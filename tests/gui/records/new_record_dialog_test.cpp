/*
 * Drives the new record dialog through child widgets found by object name, and checks what it
 * shows, stores and writes back. NewRecordDialog builds the dialog directly from fixed proposals,
 * then picks valves, ticks channels and presses start while the messages are captured in a script.
 * NewRecordDialogAtStart begins from a settings file in a scratch configuration folder, lets the
 * program's windows read it, and reads the file again after the main window has closed. In both
 * fixtures the program folder, locale and catalogue are members, so they are in place before SetUp
 * runs and before a window exists.
 */
#include "core/lang/message_catalogue.h"
#include "core/valves/valve_catalogue.h"
#include "core/valves/valve_names.h"
#include "gui/main/program_windows.h"
#include "gui/platform/qt_text.h"
#include "gui/platform/scripted_dialogs.h"
#include "support/qt_application.h"
#include "support/scoped_globals.h"
#include "support/test_folders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace tarvio::gui::test {
namespace {

using Kind = ScriptedDialogs::Kind;

// The new record dialog on the built catalogue, with every message scripted and every shared
// value given back afterwards.
class NewRecordDialog : public ::testing::Test {
protected:
    // Qt needs its application object before the first widget is constructed. The dialog is shown
    // here because a child of a hidden window reports isVisible() as false, which would make the
    // visibility checks below meaningless.
    void SetUp() override {
        tarvio::test::EnsureApplication();
        dialog = std::make_unique<TNewRecordF>(dialogs);
        dialog->FormCreate(proposals);
        dialog->show();
    }

    // Uses EXPECT because a fatal ASSERT cannot stand in a function that returns a value. An
    // unknown name is therefore reported first, and the null pointer still goes back to the
    // caller.
    template <class T> T* Child(const char* name) {
        T* child = dialog->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QString Text(const char* edit) { return Child<QLineEdit>(edit)->text(); }
    void Type(const char* edit, const char* text) { Child<QLineEdit>(edit)->setText(text); }
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
    // signal is emitted by hand to run the dialog's handlers. A text that is not in the list gives
    // index -1, and the ASSERT then leaves this helper but not the calling test.
    void Choose(const char* list, const char* item) {
        auto* combo = Child<QComboBox>(list);
        const int index = combo->findText(item);
        ASSERT_GE(index, 0) << item;
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    bool StartEnabled() { return Child<QPushButton>("diaStart")->isEnabled(); }
    // click() does nothing on a disabled button, so the channels must be a recordable set before
    // this has an effect.
    void Start() { Child<QPushButton>("diaStart")->click(); }

    // Appending an empty path gives the folder a trailing separator. Members are destroyed in
    // reverse order, so the shared values declared here outlast the dialog declared below them.
    tarvio::test::ScopedProgramFolder folder{tarvio::test::BuiltProgramFolder() / ""};
    tarvio::test::ScopedLocale locale{UserLocale{}};
    tarvio::test::ScopedMessageCatalogue catalogue{0};
    // In order: count, hours, minutes, seconds, place, description and presetting, all as text.
    RecordProposals proposals{u"120", u"0", u"2", u"30", u"Boiler room", u"Riser 3", u"3.5"};
    ScriptedDialogs dialogs;
    std::unique_ptr<TNewRecordF> dialog;

    void TearDown() override { dialog.reset(); }
};

TEST_F(NewRecordDialog, IsFilledFromTheProposalsAndTheCatalogue) {
    std::vector<tarvio::Text> makers;
    ASSERT_TRUE(LoadMakerList(makers));
    auto* manufacturer = Child<QComboBox>("diaManufacturer");
    // The expected lists come from the same catalogue the dialog reads, so new makers or types do
    // not break this test.
    ASSERT_EQ(manufacturer->count(), static_cast<int>(makers.size()));
    EXPECT_EQ(manufacturer->currentIndex(), 0);
    EXPECT_EQ(FromQString(manufacturer->currentText()), makers[0]);
    auto* type = Child<QComboBox>("diaType");
    EXPECT_EQ(type->currentIndex(), 0);
    EXPECT_EQ(type->count(), static_cast<int>(ListValveTypes(makers[0]).size()));
    EXPECT_EQ(Text("diaPlace"), "Boiler room");
    EXPECT_EQ(Text("diaDescription"), "Riser 3");
    EXPECT_EQ(Text("diaNumber"), "120");
    EXPECT_EQ(Text("diaPeriodHod"), "0");
    EXPECT_EQ(Text("diaPeriodMin"), "2");
    EXPECT_EQ(Text("diaPeriodSec"), "30");
    EXPECT_EQ(Text("diaPresetting"), "3.5");
    EXPECT_EQ(dialog->CurrentValve().Manufacturer, makers[0]);
    // The list shows a type name while the valve keeps its file name, hence the conversion before
    // comparing.
    EXPECT_EQ(dialog->CurrentValve().Valve, FileFromTypeName(FromQString(type->currentText())));
    EXPECT_EQ(dialog->windowTitle(), "New record");
    EXPECT_EQ(Child<QLabel>("diaNumberCapt")->text(), "Nymber of records");
    for (const char* name : {"diaPressure", "diaFlow", "diaTemperature"})
        EXPECT_TRUE(Child<QCheckBox>(name)->isChecked()) << name;
    EXPECT_EQ(dialog->Proposals().count, u"120");
}

TEST_F(NewRecordDialog, ChoosingAMakerAndATypeLoadsTheValveAndItsHint) {
    Choose("diaManufacturer", "Calidor");
    EXPECT_EQ(dialog->CurrentValve().Manufacturer, u"Calidor");
    // A new maker leaves the type list without a selection, so a type has to be chosen before a
    // valve of that maker is loaded.
    EXPECT_EQ(Child<QComboBox>("diaType")->currentIndex(), -1);
    Choose("diaType", "Orifice DN40"); // no presetting
    EXPECT_EQ(dialog->CurrentValve().Valve, u"Orifice DN40.xml");
    EXPECT_DOUBLE_EQ(dialog->CurrentValve().Kv, 21);
    for (const char* name : {"diaPresetting", "diaPresettingCapt", "diaPresettingHint"})
        EXPECT_FALSE(Child<QWidget>(name)->isVisible()) << name;
    // Going on to a valve with a presetting shows that the three hidden widgets come back, and
    // that the hint takes its range from the valve.
    Choose("diaManufacturer", "Brennvik");
    Choose("diaType", "BV-S DN15");
    EXPECT_EQ(Child<QLabel>("diaPresettingHint")->text(), "( 0.00 to 8.00 )");
    for (const char* name : {"diaPresetting", "diaPresettingCapt", "diaPresettingHint"})
        EXPECT_TRUE(Child<QWidget>(name)->isVisible()) << name;
}

TEST_F(NewRecordDialog, StartIsEnabledOnlyForARecordableSetOfChannels) {
    auto* pressure = Child<QCheckBox>("diaPressure");
    auto* flow = Child<QCheckBox>("diaFlow");
    auto* temperature = Child<QCheckBox>("diaTemperature");
    EXPECT_TRUE(StartEnabled());
    // Each click toggles one box and builds on the state before it. From all three ticked the sets
    // are temperature and flow, flow alone, none, temperature alone, and all three again. Flow
    // without pressure is refused, with or without temperature.
    pressure->click();
    EXPECT_FALSE(StartEnabled()) << "temperature and flow";
    temperature->click();
    EXPECT_FALSE(StartEnabled()) << "flow alone";
    flow->click();
    EXPECT_FALSE(StartEnabled()) << "nothing";
    temperature->click();
    EXPECT_TRUE(StartEnabled()) << "temperature alone";
    pressure->click();
    flow->click();
    EXPECT_TRUE(StartEnabled()) << "all three";
}

TEST_F(NewRecordDialog, StartFillsTheHeaderAndCloses) {
    Choose("diaManufacturer", "Brennvik");
    Choose("diaType", "BV-S DN15");
    // 3500 is the highest count accepted: the next test has 3501 refused.
    Type("diaNumber", "3500");
    Child<QCheckBox>("diaTemperature")->click();
    Start();
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
    const TRecordHeader& header = dialog->RecordHeader();
    EXPECT_EQ(header.NumberOfSamples, 3500);
    // Temperature was unticked, so 5 = 4 + 1 stands for the two channels left, pressure and flow.
    EXPECT_EQ(header.ChannelFlags, 5);
    EXPECT_EQ(header.Maker, u"Brennvik");
    EXPECT_EQ(header.Valve, u"BV-S DN15.xml");
    // The presetting, period and place were not typed here; they come from the proposals and are
    // converted from text on the way into the header.
    EXPECT_DOUBLE_EQ(header.Presetting, 3.5);
    EXPECT_EQ(header.PeriodMinutes, 2);
    EXPECT_EQ(header.PeriodSeconds, 30);
    EXPECT_EQ(header.Place, u"Boiler room");
    // The month is not set by the test, so the check only rules out a header left at zero.
    EXPECT_GE(header.Month, 1);
}

TEST_F(NewRecordDialog, AWrongEntryIsShownAndTheDialogStaysOpen) {
    // An entry can fail in two ways. Text that is no number, such as an empty field, gives the
    // conversion message and leaves the focus alone. A number out of range gives a format message,
    // and only the record count then takes the focus.
    const struct {
        const char* edit;
        const char* text;
        const char16_t* message;
        bool numberFocused;
    } cases[] = {
        {"diaNumber", "0", u"Wrong number format", true},
        {"diaNumber", "3501", u"Wrong number format", true},
        {"diaPeriodSec", "75", u"Wrong period format", false},
        {"diaPeriodMin", "60", u"Wrong period format", false},
        {"diaPeriodHod", "256", u"Wrong period format", false},
        {"diaNumber", "", u"'' is not a valid integer value", false},
        {"diaPeriodHod", "", u"'' is not a valid integer value", false},
        {"diaPresetting", "abc", u"'abc' is not a valid floating point value", false},
    };
    for (const auto& c : cases) {
        // The same dialog serves all cases, so it is filled from the proposals again; otherwise
        // the wrong entry of one case would still be there in the next.
        dialog->FormCreate(proposals);
        dialog->show();
        // Puts the focus on another field first, so that finding it on the number field afterwards
        // proves that the dialog moved it.
        Child<QLineEdit>("diaPlace")->setFocus();
        Type(c.edit, c.text);
        dialogs.calls.clear();
        Start();
        // Fatal, because the lines below index the first call.
        ASSERT_EQ(dialogs.calls.size(), 1u) << c.edit << " " << c.text;
        EXPECT_EQ(dialogs.calls[0].kind, Kind::Message);
        EXPECT_EQ(dialogs.calls[0].text, c.message) << c.edit << " " << c.text;
        EXPECT_EQ(dialogs.calls[0].caption, u"Error");
        EXPECT_TRUE(dialog->isVisible()) << c.edit << " " << c.text;
        // focusWidget() gives the dialog's own focus child even when the window is not active, so
        // the check does not depend on the desktop.
        EXPECT_EQ(dialog->focusWidget() == Child<QLineEdit>("diaNumber"), c.numberFocused)
            << c.edit << " " << c.text;
    }
}

// The dialog was built in SetUp, before the language changes, so German texts here show that
// messages are looked up when they are shown.
TEST_F(NewRecordDialog, TheErrorCaptionAndMessagesAreLookedUp) {
    // A copy of the languages, so the lookup's to-do files stay out of the built folder.
    const tarvio::test::ScratchFolder scratch;
    std::filesystem::copy(tarvio::test::BuiltProgramFolder() / "language", scratch / "language");
    // Declared after the scratch folder and so undone first: the program folder no longer points
    // there when the scratch folder goes.
    const tarvio::test::ScopedProgramFolder languages(scratch.Path() / "");
    LoadLanguageIndex();
    SetCurrentLanguage(1);
    LoadTranslationTable();
    Type("diaNumber", "0");
    Start();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].text, u"Falsches Zahlenformat");
    EXPECT_EQ(dialogs.calls[0].caption, u"Fehler");
}

// The dialog made at start with the program's windows, filled from the settings file, and its
// fields written back when the main window closes.
class NewRecordDialogAtStart : public ::testing::Test {
protected:
    // The configuration path is set before any window exists. The windows are left to each test,
    // which has to write its settings file before they read it.
    void SetUp() override {
        tarvio::test::EnsureApplication();
        setenv("XDG_CONFIG_HOME", (scratch / "config").c_str(), 1);
        std::filesystem::create_directories(scratch / "config/Tarvio User Software");
    }
    std::filesystem::path Settings() const {
        return scratch / "config/Tarvio User Software/QorbelTarvio.ini";
    }
    // Reaching through newRecordF makes the dialog if it does not exist yet, so a test of the
    // never made dialog must not call this.
    QLineEdit* Edit(const char* name) { return windows->newRecordF->findChild<QLineEdit*>(name); }

    tarvio::test::ScratchFolder scratch;
    tarvio::test::ScopedProgramFolder folder{tarvio::test::BuiltProgramFolder() / ""};
    tarvio::test::ScopedLocale locale{UserLocale{}};
    tarvio::test::ScopedMessageCatalogue catalogue;
    tarvio::test::ScopedPressureUnit pressureUnit;
    tarvio::test::ScopedFlowUnit flowUnit;
    ScriptedDialogs dialogs;
    std::unique_ptr<ProgramWindows> windows;
};

TEST_F(NewRecordDialogAtStart, TakesTheProposalsOfTheSettingsAndWritesItsFieldsBack) {
    tarvio::test::WriteBytes(Settings(), "[Records]\nCount=44\nPeriodH=1\nPeriodM=2\nPeriodS=3\n"
                                         "Place=Kotelna\nDescription=Okruh 2\nPresetting=6.5\n");
    windows = std::make_unique<ProgramWindows>(dialogs);
    windows->Start();
    EXPECT_EQ(Edit("diaNumber")->text(), "44");
    EXPECT_EQ(Edit("diaPeriodHod")->text(), "1");
    EXPECT_EQ(Edit("diaPlace")->text(), "Kotelna");
    EXPECT_EQ(Edit("diaPresetting")->text(), "6.5");
    // Reading the fields made the dialog but must not show it.
    EXPECT_FALSE(windows->newRecordF->isVisible());

    Edit("diaNumber")->setText("300");
    Edit("diaPeriodMin")->setText("15");
    Edit("diaDescription")->setText("Okruh 3");
    Edit("diaPresetting")->setText("2.25");
    windows->mainF->show();
    windows->mainF->close();
    // The text is compared as an exact prefix, so the order of sections and keys counts too.
    // Count, PeriodM, Description and Presetting carry the edits, Place, PeriodH and PeriodS keep
    // their settings, and keys missing from the input get default values.
    const std::string keys =
        "[Units]\nFlow=1\nPressure=2\n\n[Options]\nLanguage=0\nPort=2\n\n[Print]\nLeft=25\n"
        "Right=25\nTop=25\nBottom=25\nPaper=A4\nOrientation=0\n\n[Records]\nCount=300\n"
        "Place=Kotelna\nDescription=Okruh 3\nPeriodH=1\nPeriodM=15\nPeriodS=3\n"
        "Presetting=2.25\n\n[Balancing]\nTolerance=10\nFirm=\nTechnician=\nClient=\n"
        "Site=\nRemark=\n\n";
    // The place of the main window follows, as the screen had it.
    const std::string written = tarvio::test::ReadBytes(Settings());
    EXPECT_EQ(written.substr(0, keys.size()), keys);
    // rfind with position 0 tests only the start of the string, so this means "begins with".
    EXPECT_EQ(written.substr(keys.size()).rfind("[WindowPlaces]\nMain=", 0), 0u) << written;
}

TEST_F(NewRecordDialogAtStart, NeverMadeItsProposalsAreWrittenBackAsTheSettingsHadThem) {
    tarvio::test::WriteBytes(Settings(), "[Records]\nCount=44\nPeriodH=1\nPeriodM=2\nPeriodS=3\n"
                                         "Place=Kotelna\nDescription=Okruh 2\nPresetting=6.5\n");
    windows = std::make_unique<ProgramWindows>(dialogs);
    windows->Start();
    windows->mainF->show();
    windows->mainF->close();
    // Made() looks without making the dialog. Null here proves that the values below were written
    // from the proposals and not from fields.
    EXPECT_EQ(windows->newRecordF.Made(), nullptr);
    const std::string saved = tarvio::test::ReadBytes(Settings());
    EXPECT_NE(saved.find("[Records]\nCount=44\nPlace=Kotelna\nDescription=Okruh 2\nPeriodH=1\n"
                         "PeriodM=2\nPeriodS=3\nPresetting=6.5\n\n"),
              std::string::npos)
        << saved;
}

TEST_F(NewRecordDialogAtStart, AFieldThatIsNotANumberKeepsItsKeyAndThePromptStillComes) {
    tarvio::test::WriteBytes(Settings(), "[Records]\nCount=44\nPeriodS=3\nPresetting=6.5\n");
    windows = std::make_unique<ProgramWindows>(dialogs);
    windows->Start();
    // Each field is judged by itself: the empty count and "6,75" are not numbers and leave 44 and
    // 6.5 in the file, while the valid 12 beside them is written.
    Edit("diaNumber")->setText("");
    Edit("diaPeriodSec")->setText("12");
    Edit("diaPresetting")->setText("6,75");
    // A modified project makes the main window ask on closing. Exactly one call, the question,
    // shows that the bad fields neither raise a message nor stop the close.
    windows->mainF->Project().Modified = true;
    dialogs.calls.clear();
    windows->mainF->show();
    windows->mainF->close();
    const std::string saved = tarvio::test::ReadBytes(Settings());
    EXPECT_NE(saved.find("Count=44\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("PeriodS=12\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Presetting=6.5\n"), std::string::npos) << saved;
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, Kind::Question);
    EXPECT_EQ(dialogs.calls[0].text, u"Save now?");
}

} // namespace
} // namespace tarvio::gui::test
