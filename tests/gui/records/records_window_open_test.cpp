// Open of a record file that is cut short or names a broken valve document.
#include "records_window_fixture.h"

#include <QLineEdit>

namespace tarvio::gui::test {
namespace {

using tarvio::test::ReadBytes;
using tarvio::test::Utf16Le;

TEST_F(RecordsWindowTest, AnIncompleteFileIsShownOnlyOnYes) {
    OpenFromMain(File("first", 5));
    const std::string whole = ReadBytes(File("whole", 40));
    // Cut inside the eleventh sample.
    size_t at = 0;
    for (int i = 0; i < 11; ++i)
        at = whole.find(Utf16Le("<Measure>", false), at + 2);
    tarvio::test::WriteBytes(scratch / "cut.reco", whole.substr(0, at + 40));
    const Text question = u"The file ends before its end: " + FromPath(scratch / "cut.reco") +
                          u". Open what it holds?";

    dialogs.calls.clear();
    dialogs.answers.push_back(false);
    OpenFromMain(scratch / "cut.reco");
    EXPECT_EQ(Shown(), std::vector<Text>{question});
    EXPECT_EQ(dialogs.CallsOf(Kind::Question).at(0).defaultAnswer, Dialogs::Answer::No);
    EXPECT_EQ(dialogs.calls.back().kind, Kind::Modal);
    EXPECT_EQ(Window().Record().RecordCount, 5);
    EXPECT_EQ(Grid().model()->rowCount(), 5);

    dialogs.calls.clear();
    dialogs.answers.push_back(true);
    OpenFromMain(scratch / "cut.reco");
    EXPECT_EQ(Shown(), std::vector<Text>{question});
    EXPECT_EQ(Window().Record().RecordCount, 11);
    EXPECT_EQ(Grid().model()->rowCount(), 11);
    EXPECT_EQ(Cell(9, 2), "10:00:09");
    // Save as asks where to write, offering no name.
    dialogs.calls.clear();
    Trigger("actSavaAsRecord1");
    ASSERT_EQ(dialogs.CallsOf(Kind::Save).size(), 1u);
    EXPECT_EQ(dialogs.CallsOf(Kind::Save)[0].start, u"");
}

TEST_F(RecordsWindowTest, ABrokenValveDocumentShowsTheRecordAndItsErrorOnce) {
    const auto folder = scratch / "program";
    std::filesystem::copy(tarvio::test::BuiltProgramFolder(), folder,
                          std::filesystem::copy_options::recursive);
    const auto broken = folder / "Valves" / "Brennvik" / "BV-S DN15.xml";
    tarvio::test::WriteBytes(broken, Utf16Le("<?xml version = \"1.0\" encoding = \"UNICODE\" "
                                             "standalone = \"yes\"?>\n<Valve>\n\t<Name>Half</Name>"
                                             "\n\t<Type>six</Type>\n</Valve>\n"));
    const tarvio::test::ScopedProgramFolder own(folder / "");
    const auto path = File("valve", 3);
    dialogs.calls.clear();
    OpenFromMain(path);
    EXPECT_EQ(Shown(), std::vector<Text>{u"'six' is not a valid integer value\n" +
                                         FromPath(broken) + u"\nLine 4: <Type>"});
    EXPECT_EQ(dialogs.calls.back().kind, Kind::Modal);
    EXPECT_EQ(Window().Record().RecordCount, 3);
    EXPECT_EQ(Grid().model()->rowCount(), 3);
    EXPECT_EQ(Window().findChild<QLineEdit*>("diaValve2")->text().toStdString(), "BV-S DN15");
    // The record's valve is one that cannot be loaded, not the valve loaded before.
    EXPECT_EQ(Window().CurrentValve().Desc, u"Brennvik - BV-S DN15");
    EXPECT_EQ(Window().CurrentValve().Name, u"BV-S DN15");
}

} // namespace
} // namespace tarvio::gui::test
