/*
 * Checks how a valve's file name turns into the texts for lists, valve and tree, and how a type
 * name turns back into a file name. It also checks which index a text selects in a list. Most
 * cases stand in parameter tables, each run through one test body, and the PrintTo functions
 * supply the text that identifies a failing case. One loop joins both directions and expects the
 * listed file back.
 */
#include "core/common/text.h"
#include "core/valves/valve_names.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

struct FileNameCase {
    std::u16string_view file;
    std::u16string_view typeName;
    std::u16string_view displayName;
    std::u16string_view storedName;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of the
// type it prints.
void PrintTo(const FileNameCase& c, std::ostream* out) {
    *out << ToUtf8(c.file);
}

class FileNames : public testing::TestWithParam<FileNameCase> {};

TEST_P(FileNames, AreShownAsTheListsTheValveAndTheTreeShowThem) {
    const FileNameCase& c = GetParam();
    // An underscore becomes a slash in all three texts; they differ in the hash sign. "Valve
    // 1#2.xml" has a backslash there as type name, a double quote as display name, and keeps the
    // hash as stored name.
    EXPECT_EQ(TypeNameFromFile(c.file), c.typeName);
    EXPECT_EQ(DisplayName(c.file), c.displayName);
    EXPECT_EQ(StoredTypeName(c.file), c.storedName);
}

INSTANTIATE_TEST_SUITE_P(
    Valves, FileNames,
    testing::Values(FileNameCase{u"DN15_20.xml", u"DN15/20", u"DN15/20", u"DN15/20"},
                    FileNameCase{u"Valve 1#2.xml", u"Valve 1\\2", u"Valve 1\"2", u"Valve 1#2"},
                    FileNameCase{u"BV-L 1_2#.xml", u"BV-L 1/2\\", u"BV-L 1/2\"", u"BV-L 1/2#"},
                    FileNameCase{u"Plain", u"Plain", u"Plain", u"Plain"},
                    // The ending is cut only when ".xml" is held as it is ...
                    FileNameCase{u"Zeta.XML", u"Zeta.XML", u"Zeta.XML", u"Zeta.XML"},
                    // ... and then the last four characters go, wherever ".xml" stood.
                    FileNameCase{u"a.xml.bak", u"a.xml", u"a.xml", u"a.xml"},
                    FileNameCase{u".xml", u"", u"", u""}));

struct TypeNameCase {
    std::u16string_view typeName;
    std::u16string_view file;
};

void PrintTo(const TypeNameCase& c, std::ostream* out) {
    *out << ToUtf8(c.typeName);
}

class TypeNames : public testing::TestWithParam<TypeNameCase> {};

TEST_P(TypeNames, BecomeTheStoredFileName) {
    // Slash becomes underscore, backslash becomes hash, and ".xml" is appended even to an empty
    // name. Underscores and hashes already in the name stay as they are.
    EXPECT_EQ(FileFromTypeName(GetParam().typeName), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(Valves, TypeNames,
                         testing::Values(TypeNameCase{u"DN15/20", u"DN15_20.xml"},
                                         TypeNameCase{u"Valve 1\\2", u"Valve 1#2.xml"},
                                         TypeNameCase{u"a/b\\c/d", u"a_b#c_d.xml"},
                                         TypeNameCase{u"Keeps_Its#Marks", u"Keeps_Its#Marks.xml"},
                                         TypeNameCase{u"", u".xml"}));

TEST(TypeNames, ChosenFromAListGiveBackTheListedFile) {
    // The round trip needs files that end in ".xml": "Plain" would come back as "Plain.xml".
    for (const std::u16string_view file :
         {u"DN15_20.xml", u"Valve 1#2.xml", u"BV-L 1_2#.xml", u"CRV 1 1_4#.xml", u"Plain.xml"})
        EXPECT_EQ(FileFromTypeName(TypeNameFromFile(file)), file);
}

struct SelectCase {
    std::u16string_view text;
    int index;
};

void PrintTo(const SelectCase& c, std::ostream* out) {
    *out << '"' << ToUtf8(c.text) << '"';
}

class SelectByTextCases : public testing::TestWithParam<SelectCase> {};

TEST_P(SelectByTextCases, SelectsTheFirstEqualItemElseTheFirstItem) {
    // "Alpha" stands twice to show that the first match wins, and "beta" beside "Beta" that letter
    // case counts. A miss gives 0 as well, so 0 alone does not tell a match from a miss.
    const std::vector<Text> items = {u"Alpha", u"Beta", u"Alpha", u"beta"};
    EXPECT_EQ(SelectByText(items, GetParam().text), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Valves, SelectByTextCases,
                         testing::Values(SelectCase{u"Alpha", 0}, SelectCase{u"Beta", 1},
                                         SelectCase{u"beta", 3}, SelectCase{u"BETA", 0},
                                         SelectCase{u"Gamma", 0}, SelectCase{u"", 0},
                                         SelectCase{u"Alph", 0}));

TEST(SelectByText, OnAnEmptyListGivesTheFirstItem) {
    // The result is 0 although no item stands there, so a caller must not index an empty list with
    // it.
    EXPECT_EQ(SelectByText({}, u"Alpha"), 0);
}

} // namespace
} // namespace tarvio
