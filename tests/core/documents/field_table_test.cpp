#include "core/common/error.h"
#include "core/common/text.h"
#include "core/common/user_locale.h"
#include "core/documents/field_table.h"
#include "support/scoped_globals.h"
#include "support/test_folders.h"

#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string_view>

namespace tarvio {
namespace {

// A record with a member of every form a field can take.
struct Leaves {
    Text text;
    int32_t integer = 0;
    uint8_t byte = 0;
    double real = 0;
    bool flag = false;
    std::optional<double> given;

    bool operator==(const Leaves&) const = default;
};

constexpr Field<Leaves> kLeafFields[] = {
    {u"Text", &Leaves::text}, {u"Integer", &Leaves::integer}, {u"Byte", &Leaves::byte},
    {u"Real", &Leaves::real}, {u"Flag", &Leaves::flag},       {u"Given", &Leaves::given},
};
constexpr FieldIndex kLeafIndex(kLeafFields);

std::string Written(const Leaves& leaves) {
    CXmlSave xml(CXmlSave::InMemory{});
    xml.BeginElement(u"R");
    WriteLeaves<Leaves>(xml, kLeafFields, leaves);
    xml.EndElement(u"R");
    return xml.Bytes();
}

// Every item of the document offered to the table, as a reader does; what no field claims is
// counted.
Leaves Read(const std::string& bytes, Leaves leaves, int* unclaimed = nullptr) {
    CXmlLoad xml;
    const std::string document = test::Utf16Le("<?xml?>\n") + bytes;
    EXPECT_TRUE(xml.Open(DocumentSource(document, "doc.xml")));
    EXPECT_TRUE(xml.CheckHeader());
    while (xml.ReadNext() != 0) {
        if (!xml.Tag.empty() && !ReadLeaf(xml, kLeafIndex, leaves) && unclaimed)
            ++*unclaimed;
    }
    return leaves;
}

// The values a document gives the table, then taken into the record, as the readers that change
// their record only once the whole document was read.
Leaves Given(const std::string& bytes, Leaves leaves) {
    CXmlLoad xml;
    const std::string document = test::Utf16Le("<?xml?>\n") + bytes;
    EXPECT_TRUE(xml.Open(DocumentSource(document, "doc.xml")));
    EXPECT_TRUE(xml.CheckHeader());
    GivenValues<Leaves, std::size(kLeafFields)> given;
    while (xml.ReadNextTagged() != 0)
        GiveLeaf(xml, kLeafIndex, given);
    MakeRoom(given, kLeafIndex, leaves);
    TakeGiven(given, kLeafIndex, leaves);
    return leaves;
}

struct Tagged {
    int32_t a = 0, b = 0, c = 0, d = 0, e = 0;
};

// Tags that share their length and their first and last units, and so their first slot.
constexpr Field<Tagged> kAlikeFields[] = {
    {u"AxB", &Tagged::a},
    {u"AyB", &Tagged::b},
    {u"AzB", &Tagged::c},
    {u"A", &Tagged::d},
    {u"Long_tag_of_twenty_u", &Tagged::e},
};
constexpr FieldIndex kAlikeIndex(kAlikeFields);

TEST(FieldIndex, FindsEachFieldByItsWholeTag) {
    for (size_t i = 0; i < std::size(kAlikeFields); ++i)
        EXPECT_EQ(kAlikeIndex.Find(kAlikeFields[i].tag), i) << i;
    for (const std::u16string_view other :
         {u"AwB", u"AxA", u"BxB", u"AxBB", u"Ax", u"B", u"", u"Long_tag_of_twentyXu"})
        EXPECT_FALSE(kAlikeIndex.Find(other)) << ToUtf8(other);
}

// The field expected is taken only when the tag is its own, alike tags and all; any other tag
// is searched for, whatever field was expected, one past the last too.
TEST(FieldIndex, TakesTheFieldExpectedOnlyForItsOwnTag) {
    const size_t fields = std::size(kAlikeFields);
    for (size_t expected = 0; expected <= fields; ++expected) {
        for (size_t i = 0; i < fields; ++i)
            EXPECT_EQ(kAlikeIndex.Find(kAlikeFields[i].tag, expected), i) << i << " " << expected;
        for (const std::u16string_view other :
             {u"AwB", u"AxBB", u"Ax", u"", u"Long_tag_of_twentyXu"})
            EXPECT_FALSE(kAlikeIndex.Find(other, expected)) << ToUtf8(other) << " " << expected;
    }
}

class FieldTable : public testing::Test {
    test::ScopedLocale locale_{UserLocale{.decimalSeparator = u','}};
};

TEST_F(FieldTable, WritesEachFieldInItsFormAndTheTablesOrder) {
    EXPECT_EQ(Written({u"a\tb", -7, 200, 0.25, true, 12.5}),
              test::Utf16Le("<R>\n"
                            "\t<Text>a b</Text>\n"
                            "\t<Integer>-7</Integer>\n"
                            "\t<Byte>200</Byte>\n"
                            "\t<Real>0.250000</Real>\n"
                            "\t<Flag>1</Flag>\n"
                            "\t<Given>12.500000</Given>\n"
                            "</R>\n",
                            false));
    // A real the record lacks is not written.
    EXPECT_EQ(Written({u"", 0, 0, 0, false, std::nullopt}),
              test::Utf16Le("<R>\n"
                            "\t<Text></Text>\n"
                            "\t<Integer>0</Integer>\n"
                            "\t<Byte>0</Byte>\n"
                            "\t<Real>0.000000</Real>\n"
                            "\t<Flag>0</Flag>\n"
                            "</R>\n",
                            false));
}

TEST_F(FieldTable, ReadsBackWhatItWrote) {
    for (const Leaves& written : {Leaves{u"x <y> &", 2147483647, 255, -1000, true, 0.5},
                                  Leaves{u"", -1, 0, 3.25, false, std::nullopt}}) {
        EXPECT_EQ(Read(Written(written), Leaves{u"old", 5, 5, 5, !written.flag, std::nullopt}),
                  written);
    }
}

TEST_F(FieldTable, GivenValuesAreTakenAsTheyAreRead) {
    for (const Leaves& written : {Leaves{u"x <y> &", 2147483647, 255, -1000, true, 0.5},
                                  Leaves{u"", -1, 0, 3.25, false, std::nullopt}}) {
        EXPECT_EQ(Given(Written(written), Leaves{u"old", 5, 5, 5, !written.flag, std::nullopt}),
                  written);
    }
    // What the document does not give stays; the last of a tag given twice is taken.
    EXPECT_EQ(Given(test::Utf16Le("<R>\n"
                                  "\t<Byte>300</Byte>\n"
                                  "\t<Text>first</Text>\n"
                                  "\t<Text>a\tb</Text>\n"
                                  "\t<Real>1,5</Real>\n"
                                  "</R>\n",
                                  false),
                    Leaves{u"kept", 3, 4, 5.5, true, 6.5}),
              (Leaves{u"a b", 3, 44, 1.5, true, 6.5}));
}

TEST_F(FieldTable, ClaimsOnlyItsTagsAndKeepsWhatTheDocumentLacks) {
    const Leaves before{u"kept", 3, 4, 5.5, true, 6.5};
    int unclaimed = 0;
    const Leaves read = Read(test::Utf16Le("<R>\n"
                                           "\t<text>lower case</text>\n"
                                           "\t<Byte>300</Byte>\n"
                                           "\t<Other>1</Other>\n"
                                           "\t<Real>1,5</Real>\n"
                                           "</R>\n",
                                           false),
                             before, &unclaimed);
    // The root's opening tag and the two leaves of other names.
    EXPECT_EQ(unclaimed, 3);
    // A byte keeps the low eight bits; a real reads in either separator.
    EXPECT_EQ(read, (Leaves{u"kept", 3, 44, 1.5, true, 6.5}));
}

TEST_F(FieldTable, AnIntegerFieldRaisesAtItsElement) {
    for (const char* tag : {"Integer", "Byte", "Flag"}) {
        const std::string element = std::string("<") + tag + ">1x</" + tag + ">";
        try {
            Read(test::Utf16Le("<R>\n\t" + element + "\n</R>\n", false), Leaves{});
            ADD_FAILURE() << tag << ": no error raised";
        } catch (const Error& error) {
            EXPECT_EQ(error.Message(), u"'1x' is not a valid integer value") << tag;
            EXPECT_EQ(error.Place(), (DocumentPlace{u"doc.xml", FromUtf8(tag), 3})) << tag;
        }
    }
}

} // namespace
} // namespace tarvio
