#include "core/common/error.h"
#include "core/common/text.h"
#include "core/common/user_locale.h"
#include "core/documents/xml_load.h"
#include "support/document_source.h"
#include "support/not_a_file.h"
#include "support/scoped_globals.h"
#include "support/test_folders.h"

#include <gtest/gtest.h>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvio {
namespace {

constexpr const char* kDeclaration =
    "<?xml version = \"1.0\" encoding = \"UNICODE\" standalone = \"yes\"?>\n";

std::string SwapPairs(std::string bytes) {
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        std::swap(bytes[i], bytes[i + 1]);
    return bytes;
}

// Every item up to and including the one that brings the level to 0, as "level:tag=value";
// the items without a tag within the root, those of indentation and line ends, are left out:
// ReadNext hands them out, ReadNextTagged passes over them itself.
enum class Reading { Every, Tagged };

std::string Scan(CXmlLoad& xml, Reading reading = Reading::Every) {
    std::string items;
    int32_t level = 0;
    do {
        level = reading == Reading::Tagged ? xml.ReadNextTagged() : xml.ReadNext();
        if (reading == Reading::Every && xml.Tag.empty() && level != 0)
            continue;
        if (!items.empty())
            items += " ";
        items += std::to_string(level) + ":" + ToUtf8(xml.Tag) + "=" + ToUtf8(xml.Value);
    } while (level != 0);
    return items;
}

using test::Source;
using test::SourceName;

// The bytes as the file doc.xml in the folder, opened as the source says.
void OpenDocument(CXmlLoad& xml, Source source, const test::ScratchFolder& folder,
                  const std::string& bytes) {
    if (source == Source::Bytes) {
        ASSERT_TRUE(xml.Open(DocumentSource(bytes, folder / "doc.xml")));
        return;
    }
    test::WriteBytes(folder / "doc.xml", bytes);
    ASSERT_TRUE(xml.Open(folder / "doc.xml"));
}

struct ScanCase {
    const char* name;
    const char* body; // what follows the declaration line
    const char* items;
    bool incomplete = false; // the file ends inside an element or an item
};

void PrintTo(const ScanCase& c, std::ostream* out) {
    *out << c.name;
}

class XmlScan : public testing::TestWithParam<ScanCase> {};

TEST_P(XmlScan, DeliversItemsWithTheirLevels) {
    test::ScratchFolder folder;
    for (const Source source : test::kSources) {
        for (const Reading reading : {Reading::Every, Reading::Tagged}) {
            SCOPED_TRACE(std::string(SourceName(source)) +
                         (reading == Reading::Tagged ? ", tagged" : ""));
            CXmlLoad xml;
            OpenDocument(xml, source, folder,
                         test::Utf16Le(std::string(kDeclaration) + GetParam().body));
            ASSERT_TRUE(xml.CheckHeader());
            EXPECT_EQ(Scan(xml, reading), GetParam().items);
            EXPECT_EQ(xml.Incomplete(), GetParam().incomplete);
        }
    }
}

// ReadNextTagged finds the items of regular lines from marks it takes 64 units at a time: lines
// of every shape, shifted by indentation across those blocks, long tags and values, and the
// document cut after every unit give the items that ReadNext gives.
TEST(XmlLoad, TaggedReadingGivesTheItemsOfEveryReading) {
    const std::string longTag = "Twenty_units_of_tag_";
    const std::string lines[] = {
        "<Name>Riser 12</Name>",
        "<Measure>",
        "</Measure>",
        "<Empty></Empty>",
        "<A>x\ty</A>",
        "<A>a<b</A>",
        "<A>a</b</A>",
        "<A>x</Other>",
        "<A>x\n",
        "<A>\t</A>",
        "<C>\n \t ",
        "<C>\n x",
        "</C>tail",
        "<>x</>",
        "<" + longTag + ">" + std::string(90, 'v') + "</" + longTag + ">",
        "<" + longTag + ">",
        "<Sixteen_units_X>1</Sixteen_units_X>",
        "<A>1</A\n",
        // A break in a closing name of the element's length: an empty value stands alone.
        "<Ab></A\n>",
        "<" + longTag + "></" + longTag.substr(0, 19) + "\t>",
    };
    std::string body = "<R>\n";
    for (size_t indent = 0; indent < 70; indent += 3) {
        for (const std::string& line : lines)
            body +=
                std::string(indent, indent % 2 ? ' ' : '\t') + line + (indent % 5 ? "\n" : "\r\n");
    }
    body += "</R>\n";
    const std::string document = test::Utf16Le(std::string(kDeclaration) + body);
    // A cut after every unit of the last lines, which stand across the blocks at every place; a
    // cut every 97 bytes before them.
    const size_t everyUnitFrom = document.size() - 4000;
    for (size_t cut = document.size(); cut > 2;
         cut -= std::min(cut, cut > everyUnitFrom ? size_t{2} : size_t{97})) {
        const std::string bytes = document.substr(0, cut);
        CXmlLoad every;
        CXmlLoad tagged;
        ASSERT_TRUE(every.Open(DocumentSource(bytes, "doc.xml")));
        ASSERT_TRUE(tagged.Open(DocumentSource(bytes, "doc.xml")));
        ASSERT_EQ(every.CheckHeader(), tagged.CheckHeader());
        ASSERT_EQ(Scan(every, Reading::Every), Scan(tagged, Reading::Tagged)) << cut;
        ASSERT_EQ(every.Incomplete(), tagged.Incomplete()) << cut;
    }
    // In the other byte order, the units exchanged before the marks are found.
    CXmlLoad every;
    CXmlLoad swapped;
    const std::string swappedDocument = SwapPairs(document);
    ASSERT_TRUE(every.Open(DocumentSource(document, "doc.xml")));
    ASSERT_TRUE(swapped.Open(DocumentSource(swappedDocument, "doc.xml")));
    ASSERT_TRUE(every.CheckHeader());
    ASSERT_TRUE(swapped.CheckHeader());
    EXPECT_EQ(Scan(swapped, Reading::Tagged), Scan(every, Reading::Every));
}

// The tags and values handed out are views into the document: each keeps its text while the
// reading goes on, the breaks of a value made blanks and the units of a big-endian file exchanged
// in place, until the document is closed.
TEST(XmlLoad, ItemsStayAsTheyWereReadUntilTheDocumentCloses) {
    const std::string body = "<R>\n\t<A>x\ty</A>\n\t<B>Žz</B>\n\t<C>a\r\nb</C>\n\t<D>d</D>\n</R>\n";
    const std::string little = test::Utf16Le(std::string(kDeclaration) + body);
    for (const std::string& bytes : {little, SwapPairs(little)}) {
        for (const Reading reading : {Reading::Every, Reading::Tagged}) {
            CXmlLoad xml;
            ASSERT_TRUE(xml.Open(DocumentSource(bytes, "doc.xml")));
            ASSERT_TRUE(xml.CheckHeader());
            std::vector<std::pair<std::u16string_view, std::u16string_view>> items;
            while ((reading == Reading::Tagged ? xml.ReadNextTagged() : xml.ReadNext()) != 0) {
                if (!xml.Tag.empty())
                    items.emplace_back(xml.Tag, xml.Value);
            }
            const std::vector<std::pair<std::u16string_view, std::u16string_view>> expected = {
                {u"R", u""}, {u"A", u"x y"}, {u"B", u"Žz"}, {u"C", u"a  b"}, {u"D", u"d"}};
            EXPECT_EQ(items, expected);
        }
    }
}

// An odd last byte is not part of the document, whether it follows a whole line or the last
// unit's first byte.
TEST(XmlLoad, LeavesOutAnOddLastByte) {
    test::ScratchFolder folder;
    const std::string whole = test::Utf16Le(std::string(kDeclaration) + "<R>\n\t<A>x</A>\n</R>\n");
    for (const Source source : test::kSources) {
        for (const Reading reading : {Reading::Every, Reading::Tagged}) {
            SCOPED_TRACE(std::string(SourceName(source)) +
                         (reading == Reading::Tagged ? ", tagged" : ""));
            for (const std::string& bytes : {whole + "<", whole.substr(0, whole.size() - 1)}) {
                CXmlLoad xml;
                OpenDocument(xml, source, folder, bytes);
                ASSERT_TRUE(xml.CheckHeader());
                EXPECT_EQ(Scan(xml, reading), "1:R= 1:A=x 0:/R=");
                EXPECT_FALSE(xml.Incomplete());
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, XmlScan,
    testing::Values(
        ScanCase{"Nested", "<R>\n\t<C>\n\t\t<A>1</A>\n\t</C>\n\t<B>2</B>\n</R>\n",
                 "1:R= 2:C= 2:A=1 1:/C= 1:B=2 0:/R="},
        ScanCase{"CrLfLineEnds", "<R>\r\n\t<A>x</A>\r\n</R>\r\n", "1:R= 1:A=x 0:/R="},
        // A TAB, CR or LF inside a value that runs on to its closing tag is a blank of it, and
        // the scan stays in step.
        ScanCase{"TabInValueIsABlank", "<R>\n\t<A>x\ty</A>\n\t<B>2</B>\n</R>\n",
                 "1:R= 1:A=x y 1:B=2 0:/R="},
        ScanCase{"CrLfInValueAreBlanks", "<R>\n\t<A>x\r\ny</A>\n\t<B>2</B>\n</R>\n",
                 "1:R= 1:A=x  y 1:B=2 0:/R="},
        ScanCase{"BreaksAroundTheText", "<R>\n\t<A>\tx\n</A>\n</R>\n", "1:R= 1:A= x  0:/R="},
        ScanCase{"BlanksThenATab", "<R>\n\t<A>  \t</A>\n\t<B>2</B>\n</R>\n",
                 "1:R= 1:A=    1:B=2 0:/R="},
        ScanCase{"TabAfterALessThan", "<R>\n\t<A>a<b>\tc</A>\n</R>\n", "1:R= 1:A=a<b> c 0:/R="},
        // Otherwise a break ends the item as at the end of a line: an opening tag followed by
        // its own closing tag on a later line is an empty container, as always.
        ScanCase{"EmptyContainer", "<R>\n\t<C>\n\t</C>\n\t<B>2</B>\n</R>\n",
                 "1:R= 2:C= 1:/C= 1:B=2 0:/R="},
        ScanCase{"OnlyATabIsAnEmptyContainer", "<R>\n\t<A>\t</A>\n\t<B>2</B>\n</R>\n",
                 "1:R= 2:A= 1:/A= 1:B=2 0:/R="},
        ScanCase{"LeafCutByTheNextElement", "<R>\n\t<A>x\n\t<B>2</B>\n</R>\n",
                 "1:R= 1:A=x 1:B=2 0:/R="},
        ScanCase{"LeafCutByItsParentsClosingTag",
                 "<R>\n\t<C>\n\t\t<A>x\n\t</C>\n\t<B>2</B>\n</R>\n",
                 "1:R= 2:C= 2:A=x 1:/C= 1:B=2 0:/R="},
        ScanCase{"ClosingMarkCutsValue", "<R>\n\t<A>x</y</A>\n\t<B>2</B>\n</R>\n",
                 "1:R= 1:A=x 1:B=2 0:/R="},
        ScanCase{"LessThanKept", "<R>\n\t<A>a<b>&\"c'</A>\n</R>\n", "1:R= 1:A=a<b>&\"c' 0:/R="},
        // The unit after "<" is taken unseen, a line end as a blank.
        ScanCase{"LineEndAfterLessThan", "<R>\n\t<A>a<\nb</A>\n</R>\n", "1:R= 1:A=a< b 0:/R="},
        ScanCase{"EmptyValue", "<R>\n\t<A></A>\n</R>\n", "1:R= 1:A= 0:/R="},
        ScanCase{"OtherClosingName", "<R>\n\t<A>x</B>\n</R>\n", "1:R= 1:A=x 0:/R="},
        // Names longer than the words they are compared in, differing in the middle.
        ScanCase{"LongClosingName", "<R>\n\t<Name_of_twenty_units>x</Name_of_twenty_units>\n</R>\n",
                 "1:R= 1:Name_of_twenty_units=x 0:/R="},
        ScanCase{"LongOtherClosingName",
                 "<R>\n\t<Name_of_twenty_units>x</Name_of_twentY_units>\n\t<B>2</B>\n</R>\n",
                 "1:R= 1:Name_of_twenty_units=x 1:B=2 0:/R="},
        ScanCase{"BlankLineBeforeRoot", "\n<R>\n\t<A>x</A>\n</R>\n", "0:="},
        ScanCase{"TabBeforeRoot", "\t<R>\n\t<A>x</A>\n</R>\n", "0:="},
        ScanCase{"DeclarationOnly", "", "0:="}, ScanCase{"LeafAsRoot", "<A>x</A>\n<R>\n", "0:A=x"},
        ScanCase{"BlanksIgnoredBeforeTag", "<R>\n  <A>x</A>\n</R>\n", "1:R= 1:A=x 0:/R="},
        // A document cut off anywhere ends at level 0 and never hands out the partial item.
        ScanCase{"EndInsideValue", "<R>\n\t<A>ab", "1:R= 0:=", true},
        ScanCase{"EndAfterOpeningTag", "<R>\n\t<A>", "1:R= 0:=", true},
        ScanCase{"EndInsideTag", "<R>\n\t<A", "1:R= 0:=", true},
        ScanCase{"EndInsideClosingTag", "<R>\n\t<A>1</A", "1:R= 0:=", true},
        ScanCase{"EndAfterLessThan", "<R>\n\t<A>1<", "1:R= 0:=", true},
        ScanCase{"EndAfterALeaf", "<R>\n\t<A>1</A>\n", "1:R= 1:A=1 0:=", true},
        ScanCase{"EndInsideAValueWithATab", "<R>\n\t<A>x\ty", "1:R= 0:=", true},
        ScanCase{"EndAfterALineEndInAValue", "<R>\n\t<A>x\n", "1:R= 0:=", true},
        ScanCase{"EndInsideRootClosingTag", "<R>\n\t<A>1</A>\n</R", "1:R= 1:A=1 0:=", true},
        ScanCase{"NoFinalLineEnd", "<R>\n\t<A>1</A>\n</R>", "1:R= 1:A=1 0:/R="}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(XmlLoad, IntegerErrorsNameTheFileTheElementAndItsLine) {
    test::ScratchFolder folder;
    for (const Source source : test::kSources) {
        SCOPED_TRACE(SourceName(source));
        for (const Reading reading : {Reading::Every, Reading::Tagged}) {
            SCOPED_TRACE(reading == Reading::Tagged ? "tagged" : "every");
            // The value over two lines counts both.
            CXmlLoad xml;
            OpenDocument(
                xml, source, folder,
                test::Utf16Le(std::string(kDeclaration) + "<R>\n\t<A>a\r\nb</A>\n\t<N>x1</N>\n"));
            ASSERT_TRUE(xml.CheckHeader());
            int32_t number = 0;
            try {
                while ((reading == Reading::Tagged ? xml.ReadNextTagged() : xml.ReadNext()) != 0)
                    xml.ReadInt(u"N", number);
                ADD_FAILURE() << "no error raised";
            } catch (const Error& error) {
                EXPECT_EQ(error.Message(), u"'x1' is not a valid integer value");
                EXPECT_EQ(error.Place(), (DocumentPlace{FromPath(folder / "doc.xml"), u"N", 5}));
                EXPECT_EQ(std::string(error.what()), "'x1' is not a valid integer value (" +
                                                         (folder / "doc.xml").string() +
                                                         ", line 5: <N>)");
            }
        }
    }
}

struct HeaderCase {
    const char* name;
    std::string bytes;
    bool accepted;
    bool swapped;
};

void PrintTo(const HeaderCase& c, std::ostream* out) {
    *out << c.name;
}

class XmlHeader : public testing::TestWithParam<HeaderCase> {};

TEST_P(XmlHeader, DecidesByFirstLineAndMark) {
    test::ScratchFolder folder;
    for (const Source source : test::kSources) {
        SCOPED_TRACE(SourceName(source));
        CXmlLoad xml;
        OpenDocument(xml, source, folder, GetParam().bytes);
        EXPECT_TRUE(xml.IsOpen());
        EXPECT_EQ(xml.CheckHeader(), GetParam().accepted);
        if (GetParam().accepted) {
            EXPECT_EQ(xml.SwapBytes, GetParam().swapped);
        }
    }
}

const std::string kDocument = std::string(kDeclaration) + "<R>\n\t<A>x</A>\n</R>\n";

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, XmlHeader,
    testing::Values(
        HeaderCase{"LittleEndianMark", test::Utf16Le(kDocument), true, false},
        HeaderCase{"LittleEndianNoMark", test::Utf16Le(kDocument, false), true, false},
        HeaderCase{"BigEndianMark", SwapPairs(test::Utf16Le(kDocument)), true, true},
        HeaderCase{"BigEndianNoMark", SwapPairs(test::Utf16Le(kDocument, false)), false, false},
        HeaderCase{"Utf8", kDocument, false, false},
        HeaderCase{"TabBeforeXml", test::Utf16Le("<?\txml version = \"1.0\"?>\n<R>\n"), false,
                   false},
        HeaderCase{"UpperCaseXml", test::Utf16Le("<?XML version = \"1.0\"?>\n<R>\n"), false, false},
        HeaderCase{"Empty", "", false, false},
        HeaderCase{"MarkOnly", test::Utf16Le(""), false, false},
        HeaderCase{"XmlWithinLimit", test::Utf16Le(std::string(1021, ' ') + "xml\n"), true, false},
        HeaderCase{"XmlPastLimit", test::Utf16Le(std::string(1022, ' ') + "xml\n"), false, false},
        HeaderCase{"OddTrailingByte", test::Utf16Le(kDocument) + "x", true, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(XmlLoad, ReadsBigEndianDocumentsUnitsExchanged) {
    test::ScratchFolder folder;
    test::WriteBytes(folder / "doc.xml",
                     SwapPairs(test::Utf16Le(std::string(kDeclaration) + "<R>\n\t<A>Žx</A>\n")));
    CXmlLoad xml;
    ASSERT_TRUE(xml.Open(folder / "doc.xml"));
    ASSERT_TRUE(xml.CheckHeader());
    EXPECT_EQ(xml.ReadNext(), 1);
    EXPECT_EQ(xml.Tag, u"R");
    xml.ReadNext(); // the indentation
    xml.ReadNext();
    EXPECT_EQ(xml.Tag, u"A");
    EXPECT_EQ(xml.Value, u"Žx");
}

TEST(XmlLoad, OpenFailsForMissingFileAndFolder) {
    test::ScratchFolder folder;
    CXmlLoad xml;
    EXPECT_FALSE(xml.Open(folder / "missing.xml"));
    EXPECT_FALSE(xml.Open(folder.Path()));
    EXPECT_FALSE(xml.IsOpen());
}

class XmlLoadOf : public testing::TestWithParam<test::NotAFile> {};

TEST_P(XmlLoadOf, FailsToOpen) {
    test::ScratchFolder folder;
    test::MakeNotAFile(GetParam(), folder / "doc.xml",
                       test::Utf16Le(std::string(kDeclaration) + "<R>\n<A>1</A>\n</R>\n"));
    CXmlLoad xml;
    EXPECT_FALSE(xml.Open(folder / "doc.xml"));
    EXPECT_FALSE(xml.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(NotAFile, XmlLoadOf, testing::ValuesIn(test::kNotFiles));

// The Read... operations of one item with a given tag and value.
class XmlItem : public testing::Test {
protected:
    // The texts stay here, as they stay in a document that is open.
    void Item(std::u16string tag, std::u16string value) {
        tag_ = std::move(tag);
        value_ = std::move(value);
        xml.Tag = tag_;
        xml.Value = value_;
    }
    CXmlLoad xml;
    std::u16string tag_;
    std::u16string value_;
    test::ScopedLocale locale_{UserLocale{}};
};

TEST_F(XmlItem, OtherNameLeavesTheValueUntouched) {
    Item(u"State", u"abc");
    int32_t number = 7;
    Text text = u"kept";
    double real = 1.5;
    bool flag = true;
    uint8_t byte = 9;
    EXPECT_FALSE(xml.ReadInt(u"state", number));
    EXPECT_FALSE(xml.ReadText(u"Stat", text));
    EXPECT_FALSE(xml.ReadFloat(u"States", real));
    EXPECT_FALSE(xml.ReadBool(u"STATE", flag));
    EXPECT_FALSE(xml.ReadByte(u"", byte));
    EXPECT_EQ(number, 7);
    EXPECT_EQ(text, u"kept");
    EXPECT_EQ(real, 1.5);
    EXPECT_TRUE(flag);
    EXPECT_EQ(byte, 9);
}

TEST_F(XmlItem, IntegerFormsRaiseTheConversionError) {
    Item(u"State", u"abc");
    int32_t number = 7;
    bool flag = false;
    uint8_t byte = 0;
    try {
        xml.ReadInt(u"State", number);
        FAIL() << "no error raised";
    } catch (const Error& error) {
        EXPECT_EQ(error.Message(), u"'abc' is not a valid integer value");
    }
    EXPECT_THROW(xml.ReadBool(u"State", flag), Error);
    EXPECT_THROW(xml.ReadByte(u"State", byte), Error);
    EXPECT_EQ(number, 7);
}

TEST_F(XmlItem, ConvertsIntegersFlagsAndBytes) {
    struct Case {
        std::u16string value;
        int32_t integer;
        bool flag;
        uint8_t byte;
    };
    for (const Case& c :
         {Case{u"2", 2, true, 2}, Case{u"0", 0, false, 0}, Case{u"-1", -1, false, 255},
          Case{u"300", 300, true, 44}, Case{u"+7", 7, true, 7}}) {
        Item(u"X", c.value);
        int32_t integer = 0;
        bool flag = !c.flag;
        uint8_t byte = 0;
        ASSERT_TRUE(xml.ReadInt(u"X", integer));
        ASSERT_TRUE(xml.ReadBool(u"X", flag));
        ASSERT_TRUE(xml.ReadByte(u"X", byte));
        EXPECT_EQ(integer, c.integer) << ToUtf8(c.value);
        EXPECT_EQ(flag, c.flag) << ToUtf8(c.value);
        EXPECT_EQ(byte, c.byte) << ToUtf8(c.value);
    }
}

TEST_F(XmlItem, RealsReadWhateverTheSeparator) {
    double real = 9;
    for (const char16_t separator : {u'.', u','}) {
        SetCurrentLocale(UserLocale{.decimalSeparator = separator});
        Item(u"Flow", u"0.25");
        ASSERT_TRUE(xml.ReadFloat(u"Flow", real));
        EXPECT_EQ(real, 0.25);
        Item(u"Flow", u"-1,5");
        ASSERT_TRUE(xml.ReadFloat(u"Flow", real));
        EXPECT_EQ(real, -1.5);
    }
    Item(u"Flow", u"abc");
    ASSERT_TRUE(xml.ReadFloat(u"Flow", real));
    EXPECT_EQ(real, 0);
}

} // namespace
} // namespace tarvio
