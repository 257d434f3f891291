/*
 * Loads a project into the page, edits its fields by widget name and watches the change counter,
 * the save panel and the stored project. Loading fills the fields without counting as an edit,
 * while a later edit marks the page as changed and shows the panel. ApplyChanges then either
 * stores the values and clears the mark, or shows a message and leaves both the project and the
 * typed text as they were.
 */
#include "gui/main/project_page.h"
#include "page_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace tarvio::gui::test {
namespace {

// A project with a common valve of presettings 1 to 10.
TProject School() {
    TProject project;
    project.Name = u"School";
    project.State = 2;
    project.Input_Pressure = 150000;
    project.Use_Main_Valve = true;
    // Slot 0 carries the common valve; the numbered branches start at slot 1.
    TBranch& common = project.Branches[0];
    common.Manufacturer = u"Calidor";
    common.Valve = u"CMV DN25.xml";
    common.Init_Presetting = 3;
    // Unlike the initial presetting of 3, this value means that nothing is set, and the page shows
    // it as an empty field.
    common.Presetting = kPresettingNotSet;
    common.Date = u"03.04.2024";
    project.Branch_Count = 1;
    project.Branches[1].Name = u"Riser A";
    return project;
}

using ProjectPageTest = PageTest<ProjectPage>;

TEST_F(ProjectPageTest, ShowsTheProjectItIsLoadedFromInTheCurrentUnits) {
    EXPECT_FALSE(page->Load(School()));
    EXPECT_EQ(page->objectName().toStdString(), "TabPrj");
    EXPECT_EQ(Text("editProjectName"), "School");
    EXPECT_EQ(ListText("comboboxProjectState"), "Balanced project");
    EXPECT_EQ(LabelText("labelPrjInputPressure"), "Input pressure [kPa]");
    // The project stores pascals: 150000 appears as 150.0 in the kPa unit that the label names.
    EXPECT_EQ(Text("editPrjInputPressure"), "150.0");
    EXPECT_EQ(LabelText("labelPrjInputPressureHint"), "[ -200.0 to 2000.0 ]");
    EXPECT_TRUE(Child<QCheckBox>("checkboxPrjCommonValve")->isChecked());
    EXPECT_EQ(ListText("comboboxPrjManufacturer"), "Calidor");
    // The stored valve is a file name, "CMV DN25.xml", and the list shows it without its ending.
    EXPECT_EQ(ListText("comboboxPrjType"), "CMV DN25");
    EXPECT_EQ(Text("editPrjInitPresetting"), "3.00");
    EXPECT_EQ(Text("editPrjPresetting"), "");
    EXPECT_EQ(LabelText("labelPrjPresettingHint"), "[ 1.00 to 10.00 ]");
    EXPECT_EQ(Text("editPrjDate"), "03.04.2024");
    // Filling is no edit.
    EXPECT_EQ(changed, 0);
    EXPECT_FALSE(page->Changed());
    EXPECT_FALSE(Shown("diaSaveChangesPrj"));

    TProject plain = School();
    // Only the flag is switched off. The valve data stay in slot 0, so the fields must be hidden
    // because of the flag and not for lack of values.
    plain.Use_Main_Valve = false;
    EXPECT_FALSE(page->Load(plain));
    for (const char* hidden : {"comboboxPrjManufacturer", "comboboxPrjType",
                               "editPrjInitPresetting", "editPrjPresetting"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    EXPECT_EQ(changed, 0);
}

TEST_F(ProjectPageTest, EachEditSignalsChangedOnceAndShowsThePanel) {
    // The edits are kept as functions so that text fields, lists and the check box all pass
    // through the same checks.
    const std::pair<const char*, std::function<void()>> edits[] = {
        {"name", [this] { Edit("editProjectName")->setText("Hospital"); }},
        {"state", [this] { Child<QComboBox>("comboboxProjectState")->setCurrentIndex(4); }},
        {"pressure", [this] { Edit("editPrjInputPressure")->setText("12"); }},
        {"date", [this] { Edit("editPrjDate")->setText("1.2.2025"); }},
        {"common valve", [this] { Child<QCheckBox>("checkboxPrjCommonValve")->click(); }},
        {"maker", [this] { Choose("comboboxPrjManufacturer", "Brennvik"); }},
        {"type", [this] { Choose("comboboxPrjType", "CMV DN20"); }},
        {"presetting", [this] { Edit("editPrjPresetting")->setText("4"); }},
    };
    for (const auto& [name, edit] : edits) {
        // The round before left the page changed, so the mark is cleared to let each edit start
        // from the same state.
        page->MarkUnchanged();
        ASSERT_FALSE(page->Load(School())) << name;
        changed = 0;
        edit();
        // Exactly one, not at least one: if an edit made the page refill other fields and those
        // signalled too, the count would be higher.
        EXPECT_EQ(changed, 1) << name;
        EXPECT_TRUE(page->Changed()) << name;
        EXPECT_TRUE(Shown("diaSaveChangesPrj")) << name;
    }
}

TEST_F(ProjectPageTest, ApplyChangesStoresThroughTheRuleAndSaysSo) {
    TProject project = School();
    ASSERT_FALSE(page->Load(project));
    Edit("editProjectName")->setText("Hospital, east wing and more");
    Edit("editPrjInputPressure")->setText("12.5");
    Choose("comboboxPrjType", "CMV DN20");
    Edit("editPrjPresetting")->setText("7,5");
    EXPECT_TRUE(page->ApplyChanges(project));
    EXPECT_TRUE(Messages().empty());
    // The name is cut to its first 22 characters, which ends it in the middle of "and".
    EXPECT_EQ(project.Name, u"Hospital, east wing an");
    // 12.5 kPa is stored as 12500 Pa. The tolerance allows for rounding in the unit conversion.
    EXPECT_NEAR(project.Input_Pressure, 12500, 0.01);
    EXPECT_EQ(project.Branches[0].Valve, u"CMV DN20.xml");
    // Typed with a decimal comma as "7,5", stored as 7.5 and shown again with a point as "7.50".
    EXPECT_EQ(project.Branches[0].Presetting, 7.5);
    // Choosing another valve type leaves the initial presetting as it was.
    EXPECT_EQ(project.Branches[0].Init_Presetting, 3);
    EXPECT_EQ(project.Branches[1].Name, u"Riser A");
    // Marking the project modified is the window's.
    EXPECT_FALSE(project.Modified);
    // The page shows what was stored, as if loaded anew.
    EXPECT_EQ(Text("editProjectName"), "Hospital, east wing an");
    EXPECT_EQ(Text("editPrjPresetting"), "7.50");
    EXPECT_FALSE(page->Changed());
    EXPECT_FALSE(Shown("diaSaveChangesPrj"));
}

TEST_F(ProjectPageTest, AFaultIsShownWhereTheRuleGivesItAndNothingIsStored) {
    const TProject before = School();
    TProject project = before;
    ASSERT_FALSE(page->Load(project));
    Edit("editProjectName")->setText("Hospital");
    // 2500 kPa lies above the upper limit of 2000.0 that the page gives in its hint.
    Edit("editPrjInputPressure")->setText("2500");
    EXPECT_FALSE(page->ApplyChanges(project));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Please fill valid pressure | Error"});
    // The new name was valid on its own, but it must not be stored when another field is refused:
    // it is all or nothing.
    EXPECT_EQ(project, before);
    EXPECT_TRUE(page->Changed());
    EXPECT_EQ(Text("editProjectName"), "Hospital");
}

} // namespace
} // namespace tarvio::gui::test
