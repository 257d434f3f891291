// The records window and the new record dialog each work on valves of their own: what they
// load never reaches the valve of the main window's branch page, which New and Add take.
#include "records_window_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <string>

namespace tarvio::gui::test {
namespace {

class OwnValves : public RecordsWindowTest {
protected:
    template <class T> T* MainChild(const char* name) {
        T* child = windows->mainF->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    template <class T> T* DialogChild(const char* name) {
        T* child = windows->newRecordF->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    static void Choose(QComboBox* list, const char* item) {
        const int index = list->findText(QString::fromUtf8(item));
        ASSERT_GE(index, 0) << item;
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    // The maker and type the branch page shows.
    std::string BranchValve() {
        return MainChild<QComboBox>("comboboxBranchManufacturer")->currentText().toStdString() +
               " / " + MainChild<QComboBox>("comboboxBranchType")->currentText().toStdString();
    }
    // The valve a new project's first branch and an added branch take, the added branch
    // cancelled again.
    void ExpectNewAndAddTake(const std::string& valve) {
        dialogs.answers.push_back(false);
        windows->mainF->findChild<QAction*>("actNewPrj")->trigger();
        EXPECT_EQ(BranchValve(), valve) << "New";
        windows->mainF->findChild<QAction*>("actAddBranch")->trigger();
        EXPECT_EQ(BranchValve(), valve) << "Add";
        MainChild<QPushButton>("diaBrCancel")->click();
    }
};

// The new record dialog loads its first valve at start; the new project stays without one.
TEST_F(OwnValves, AddInTheProjectOfTheStartTakesNoValve) {
    windows->mainF->findChild<QAction*>("actAddBranch")->trigger();
    EXPECT_EQ(BranchValve(), " / ");
    EXPECT_FALSE(windows->newRecordF->CurrentValve().Manufacturer.empty());
}

TEST_F(OwnValves, ARecordOrANewRecordingNeverChangesTheBranchPagesValve) {
    // The valve last chosen on the branch page.
    windows->mainF->findChild<QAction*>("actAddBranch")->trigger();
    MainChild<QLineEdit>("editBranchName")->setText("Riser 1");
    Choose(MainChild<QComboBox>("comboboxBranchManufacturer"), "Calidor");
    Choose(MainChild<QComboBox>("comboboxBranchType"), "CMV DN15");
    MainChild<QLineEdit>("editBranchInitialPresetting")->setText("2");
    MainChild<QPushButton>("diaBrOk")->click();
    ASSERT_EQ(BranchValve(), "Calidor / CMV DN15");

    const struct {
        const char* what;
        std::function<void()> run;
    } cases[] = {
        {"a record at another maker's valve, given by its Kv",
         [this] {
             RecordModel record;
             record.RecordCount = 1;
             record.Options = kChannelPressure | kChannelFlow | kChannelDirectKv;
             record.Valve = {u"Brennvik", u"BV-S DN15.xml", 3.5, true, 2.5};
             ASSERT_TRUE(WriteRecordFile(scratch / "direct.reco", record));
             OpenFromMain(scratch / "direct.reco");
             ASSERT_EQ(Window().CurrentValve().Manufacturer, u"Brennvik");
         }},
        {"a record of two series at two other valves",
         [this] {
             RecordModel record;
             record.Valve = {u"Hydrosen", u"DPC DN40.xml", 1, false, 0};
             record.Valve2 = {u"Velmora", u"Regulo DN15.xml", 2, false, 0};
             ASSERT_TRUE(WriteRecordFile(scratch / "second.reco", record));
             OpenFromMain(scratch / "second.reco");
             ASSERT_EQ(Window().RecordValve2().Manufacturer, u"Velmora");
         }},
        {"a recording started at another valve",
         [this] {
             Choose(DialogChild<QComboBox>("diaManufacturer"), "Velmora");
             Choose(DialogChild<QComboBox>("diaType"), "Kv direct");
             DialogChild<QPushButton>("diaStart")->click();
             ASSERT_EQ(windows->newRecordF->result(), QDialog::Accepted);
             ASSERT_EQ(windows->newRecordF->RecordHeader().Valve, u"Kv direct.xml");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.run();
        ExpectNewAndAddTake("Calidor / CMV DN15");
    }
}

// Nor does the branch page's valve reach the records window or the new record dialog.
TEST_F(OwnValves, TheBranchPagesValveNeverReachesTheRecordWindows) {
    OpenFromMain(File("first", 2));
    const auto named = [](const TValve& valve) {
        return ToUtf8(valve.Manufacturer + u" / " + valve.Valve + u" / " + valve.Desc);
    };
    ASSERT_EQ(Window().CurrentValve().Manufacturer, u"Brennvik");
    const std::string recorded = named(Window().CurrentValve());
    const std::string chosen = named(windows->newRecordF->CurrentValve());
    windows->mainF->findChild<QAction*>("actAddBranch")->trigger();
    Choose(MainChild<QComboBox>("comboboxBranchManufacturer"), "Velmora");
    Choose(MainChild<QComboBox>("comboboxBranchType"), "Kv direct");
    ASSERT_EQ(BranchValve(), "Velmora / Kv direct");
    EXPECT_EQ(named(Window().CurrentValve()), recorded);
    EXPECT_EQ(named(windows->newRecordF->CurrentValve()), chosen);
}

} // namespace
} // namespace tarvio::gui::test
