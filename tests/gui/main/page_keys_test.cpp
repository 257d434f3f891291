/*
 * Sends real key events to the property pages inside the shown main window and checks that Enter
 * confirms a changed page and that Alt with a button's letter presses it. OpenSchool must come
 * first: it builds the window, opens a two-branch project and waits for the window to become
 * active, which keyboard focus and shortcuts depend on. SelectBranch then moves from the project
 * page to a branch page when a test needs it.
 */
#include "main_window_fixture.h"

#include <QTest>

namespace tarvio::gui::test {
namespace {

// The keys of the property pages, pressed as the user presses them in the shown window.
class PageKeysTest : public MainWindowTest {
protected:
    void OpenSchool() {
        Start();
        path = ProjectFile("school.proj", {u"Riser A", u"Riser B"});
        OpenThroughDialog(path);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void SelectBranch(int32_t n) {
        auto* tree = Child<QTreeWidget>("treeviewProject");
        // Branch n is child 2 + n of the first top-level item, so branch 1 is at index 3, after
        // three other children.
        tree->setCurrentItem(tree->topLevelItem(0)->child(2 + n));
        window->CmVyberPol();
        ASSERT_EQ(window->SelectedBranch(), n);
    }
    bool Shown(const char* name) { return Child<QWidget>(name)->isVisibleTo(window.get()); }

    std::filesystem::path path;
};

TEST_F(PageKeysTest, EnterInAFieldOfAChangedPageConfirmsIt) {
    struct Case {
        int32_t selected;
        const char* field;
        const char* typed;
        const char* panel;
    };
    for (const Case c : {Case{0, "editPrjInputPressure", "12.5", "diaSaveChangesPrj"},
                         Case{0, "editProjectName", "Hospital", "diaSaveChangesPrj"},
                         Case{1, "editBranchName", "Riser A1", "diaSaveChangesBranch"}}) {
        // Each pass builds a new window and writes the file again, so Modified starts out false.
        // The recorded dialogs are not cleared, so the empty message check covers the earlier
        // passes too.
        OpenSchool();
        // The branches in the file hold just a name and a manufacturer, so a valve and presetting
        // are chosen before Enter confirms the page.
        if (c.selected > 0) {
            SelectBranch(c.selected);
            Choose("comboboxBranchManufacturer", "Calidor");
            Choose("comboboxBranchType", "CMV DN15");
            Child<QLineEdit>("editBranchInitialPresetting")->setText("2");
        }
        auto* field = Child<QLineEdit>(c.field);
        field->setFocus();
        field->setText(QString::fromUtf8(c.typed));
        ASSERT_TRUE(Shown(c.panel)) << c.field;
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_TRUE(Messages().empty()) << c.field;
        EXPECT_FALSE(Shown(c.panel)) << c.field;
        EXPECT_TRUE(window->Project().Modified) << c.field;
        EXPECT_EQ(field->text().toStdString(), c.typed) << c.field;
    }
    // The last case renamed branch 1, and its window is still the current one.
    EXPECT_EQ(window->Project().Branches[1].Name, u"Riser A1");
}

TEST_F(PageKeysTest, EnterChecksThePageAsOkDoesAndAnUnchangedPageStaysAsItIs) {
    OpenSchool();
    auto* pressure = Child<QLineEdit>("editPrjInputPressure");
    pressure->setFocus();
    QTest::keyClick(pressure, Qt::Key_Return);
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(window->Project().Modified);
    pressure->setText("2500");
    QTest::keyClick(pressure, Qt::Key_Return);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Please fill valid pressure | Error"});
    EXPECT_TRUE(Shown("diaSaveChangesPrj"));
    EXPECT_FALSE(window->Project().Modified);
}

TEST_F(PageKeysTest, AltAndTheLetterOfOkOrCancelPressesIt) {
    OpenSchool();
    auto* name = Child<QLineEdit>("editProjectName");
    name->setFocus();
    name->setText("Hospital");
    const auto press = [&](const char* button) {
        // The letter comes from the button's own text, so a label such as "&Ok" would give Alt+O.
        // The key is sent to the focused edit, not to the button.
        const QKeySequence key = QKeySequence::mnemonic(Child<QPushButton>(button)->text());
        ASSERT_FALSE(key.isEmpty()) << button;
        QTest::keyClick(name, key[0].key(), Qt::AltModifier);
        // A button pressed by its key shows itself pressed a moment before it clicks.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !Shown("diaSaveChangesPrj"); })) << button;
    };
    // Cancel runs first and must bring back "School"; the same edit is then typed again for Ok to
    // store.
    press("buttonCancel");
    EXPECT_EQ(name->text().toStdString(), "School");
    name->setFocus();
    name->setText("Hospital");
    press("buttonOk");
    EXPECT_EQ(window->Project().Name, u"Hospital");
}

} // namespace
} // namespace tarvio::gui::test
