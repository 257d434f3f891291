/*
 * Checks how IniFile parses bytes, looks up values, writes them back and loads from disk. Most
 * tests work in memory through FromBytes and ToBytes, and only the loading test needs a folder.
 * Lookups take a default for what is absent or not a number, while Value tells whether an entry
 * exists at all.
 */
#include "core/documents/ini_file.h"
#include "support/not_a_file.h"
#include "support/test_folders.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

TEST(IniFile, NamesCompareWithoutCaseAndTheFirstOccurrenceWins) {
    // The second [units] continues the first, so its Flow is found under "Units". Of the two
    // pressures the earlier 7 counts, without the blanks and the carriage return around it.
    const IniFile ini = IniFile::FromBytes("; a comment\n[Units]\n  pressure = 7 \r\nPRESSURE=3\n"
                                           "[units]\nFlow=x\n[Print]\nLeft=-12\nbroken line\n");
    EXPECT_EQ(ini.ReadInteger(u"UNITS", u"Pressure", 2), 7);
    // "x" is no integer, so the default 1 comes back, though ReadString still gives the text.
    EXPECT_EQ(ini.ReadInteger(u"Units", u"flow", 1), 1);
    EXPECT_EQ(ini.ReadString(u"Units", u"Flow", u"-"), u"x");
    EXPECT_EQ(ini.ReadInteger(u"print", u"left", 25), -12);
    EXPECT_EQ(ini.ReadInteger(u"Print", u"Top", 25), 25);
    EXPECT_FALSE(ini.Value(u"Nowhere", u"Left"));
}

TEST(IniFile, ReadsUtf8WithOrWithoutMarkAndUtf16WithMark) {
    const std::string plain = "[Names]\n2=Čeština\n";
    std::string bigEndian = test::Utf16Le(plain);
    // Swapping the two bytes of each unit turns the little-endian text, mark included, into
    // big-endian.
    for (size_t i = 0; i + 1 < bigEndian.size(); i += 2)
        std::swap(bigEndian[i], bigEndian[i + 1]);
    for (const std::string& bytes :
         {plain, "\xEF\xBB\xBF" + plain, test::Utf16Le(plain), bigEndian})
        EXPECT_EQ(IniFile::FromBytes(bytes).ReadString(u"Names", u"2", u"---"), u"Čeština");
}

TEST(IniFile, WritesInOrderAndKeepsWhatItRead) {
    IniFile ini = IniFile::FromBytes("[Other]\nKeep=me\n[Units]\nflow=3\n");
    ini.WriteInteger(u"Units", u"Flow", 5);
    ini.WriteString(u"Records", u"Place", u"Kotelna");
    // The entry keeps its old spelling "flow" and its place and takes only the new value; the new
    // section goes to the end.
    EXPECT_EQ(ini.ToBytes(), "[Other]\nKeep=me\n\n[Units]\nflow=5\n\n[Records]\nPlace=Kotelna\n\n");
    IniFile fresh;
    fresh.WriteInteger(u"Units", u"Flow", 1);
    // Only what is absent is added: Flow stays 1 and does not become the 5 in ini.
    fresh.AddMissing(ini);
    EXPECT_EQ(fresh.ToBytes(),
              "[Units]\nFlow=1\n\n[Other]\nKeep=me\n\n[Records]\nPlace=Kotelna\n\n");
}

class IniFileOf : public testing::TestWithParam<test::NotAFile> {};

TEST_P(IniFileOf, LoadsAsAnEmptyFile) {
    test::ScratchFolder folder;
    const std::string head = "[Main]\nTotal=3\n";
    test::WriteBytes(folder / "regular.ini", head);
    // The same bytes load from a regular file, so a missing value below is due to the kind of
    // thing that was opened.
    ASSERT_EQ(IniFile::Load(folder / "regular.ini").ReadInteger(u"Main", u"Total", 5), 3);
    test::MakeNotAFile(GetParam(), folder / "messages.ini", head);
    EXPECT_FALSE(IniFile::Load(folder / "messages.ini").Value(u"Main", u"Total"));
}

INSTANTIATE_TEST_SUITE_P(NotAFile, IniFileOf, testing::ValuesIn(test::kNotFiles));

} // namespace
} // namespace tarvio
