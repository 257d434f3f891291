/*
 * Checks the XML writer against exact bytes, then reads documents back through the loader.
 * WriteSample makes one fixed series of calls and kSampleDocument is the text that series must
 * give, so a change to one needs the same change in the other. The disk, in-memory and
 * failing-stream tests share that pair. RoundTrip writes a Leaves and reads it back instead, for
 * values that may change on the way.
 */
#include "core/common/text.h"
#include "core/common/user_locale.h"
#include "core/documents/failing_stream.h"
#include "core/documents/xml_load.h"
#include "core/documents/xml_save.h"
#include "support/scoped_globals.h"
#include "support/test_folders.h"

#include <climits>
#include <gtest/gtest.h>

namespace tarvio {
namespace {

// Matched to the byte, blanks around the equals signs included.
constexpr const char* kDeclaration =
    "<?xml version = \"1.0\" encoding = \"UNICODE\" standalone = \"yes\"?>\n";

// Leaves the document open: closing is up to the caller, since some tests check what Close returns
// and one never calls it.
void WriteSample(CXmlSave& xml) {
    xml.WriteHeader();
    xml.BeginElement(u"Root");
    xml.WriteText(u"Name", u"a<b>&\"");
    xml.WriteText(u"Empty", u"");
    xml.BeginElement(u"Inner");
    xml.WriteInt(u"Min", INT32_MIN);
    xml.WriteBool(u"Yes", true);
    xml.WriteBool(u"No", false);
    xml.WriteFloat(u"Quarter", 0.25);
    xml.WriteFloat(u"Unset", -1000);
    xml.EndElement(u"Inner");
    xml.EndElement(u"Root");
}

// One tab for each level of nesting, flags as 1 and 0, six decimals for reals, and the characters
// <, >, & and the quote written as they are, without entities.
const std::string kSampleDocument = std::string(kDeclaration) + "<Root>\n"
                                                                "\t<Name>a<b>&\"</Name>\n"
                                                                "\t<Empty></Empty>\n"
                                                                "\t<Inner>\n"
                                                                "\t\t<Min>-2147483648</Min>\n"
                                                                "\t\t<Yes>1</Yes>\n"
                                                                "\t\t<No>0</No>\n"
                                                                "\t\t<Quarter>0.250000</Quarter>\n"
                                                                "\t\t<Unset>-1000.000000</Unset>\n"
                                                                "\t</Inner>\n"
                                                                "</Root>\n";

TEST(XmlSave, WritesTheDialectByteForByte) {
    // Reals take a point whatever the user's separator.
    const test::ScopedLocale comma(UserLocale{.decimalSeparator = u','});
    test::ScratchFolder folder;
    CXmlSave xml;
    ASSERT_TRUE(xml.Open(folder / "doc.xml"));
    WriteSample(xml);
    // The file is compared after Close, because the target gets its new content only when Close
    // succeeds.
    ASSERT_TRUE(xml.Close());
    EXPECT_EQ(test::ReadBytes(folder / "doc.xml"), test::Utf16Le(kSampleDocument));
}

TEST(XmlSave, InMemoryWritesTheSameDocumentAndNoFile) {
    const test::ScopedLocale comma(UserLocale{.decimalSeparator = u','});
    test::ScratchFolder folder;
    CXmlSave xml(CXmlSave::InMemory{});
    // The folder "missing" does not exist, so a writer that touched the disk would fail here, as
    // OpenFailsWithoutCreatingFolders shows.
    ASSERT_TRUE(xml.Open(folder / "missing" / "doc.xml"));
    WriteSample(xml);
    EXPECT_TRUE(xml.Close());
    EXPECT_EQ(xml.Bytes(), test::Utf16Le(kSampleDocument));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    // Opened again, it starts a new document.
    ASSERT_TRUE(xml.Open(folder / "doc.xml"));
    // The header alone is written, so anything left of the first document would show up as extra
    // bytes.
    xml.WriteHeader();
    EXPECT_EQ(xml.Bytes(), test::Utf16Le(kDeclaration));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST(XmlSave, OpenFailsWithoutCreatingFolders) {
    test::ScratchFolder folder;
    CXmlSave xml;
    EXPECT_FALSE(xml.Open(folder / "missing" / "doc.xml"));
    // After a failed Open, Close must fail too, so a caller who checks just the last result still
    // learns of it.
    EXPECT_FALSE(xml.Close());
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    // An existing folder cannot be the target either.
    EXPECT_FALSE(xml.Open(folder.Path()));
}

TEST(XmlSave, FailedWriteLeavesThePreviousFile) {
    test::ScratchFolder folder;
    const std::string previous = test::Utf16Le("previous");
    test::WriteBytes(folder / "doc.xml", previous);
    // The sample is 249 characters, so 498 bytes in UTF-16, and each capacity runs out before its
    // end. The declaration takes 128 of them: 100 stops inside it, 300 among the elements.
    for (const std::streamsize capacity : {0, 1, 100, 300}) {
        CXmlSave xml(test::FailingAfter(capacity));
        // Open succeeds even with room for nothing; the failure has to be kept through the writes
        // and reported by Close.
        ASSERT_TRUE(xml.Open(folder / "doc.xml"));
        WriteSample(xml);
        EXPECT_FALSE(xml.Close()) << capacity;
        EXPECT_EQ(test::ReadBytes(folder / "doc.xml"), previous) << capacity;
    }
    // The one entry is doc.xml itself, so four failed attempts left no partial file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(XmlSave, ClosingWithoutWritingEverythingKeepsThePreviousFile) {
    test::ScratchFolder folder;
    test::WriteBytes(folder / "doc.xml", "previous");
    {
        // The block ends without Close, so the destructor must throw the unfinished document away
        // and not put it in place of the old one.
        CXmlSave xml;
        ASSERT_TRUE(xml.Open(folder / "doc.xml"));
        WriteSample(xml);
    }
    EXPECT_EQ(test::ReadBytes(folder / "doc.xml"), "previous");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

// One value for each kind of leaf the writer can write.
struct Leaves {
    Text text;
    int32_t integer = 0;
    bool flag = false;
    double real = 0;
};

// Uses EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot stand
// in a function that gives one back.
Leaves RoundTrip(const Leaves& written) {
    test::ScratchFolder folder;
    CXmlSave save;
    EXPECT_TRUE(save.Open(folder / "doc.xml"));
    save.WriteHeader();
    save.BeginElement(u"R");
    save.WriteText(u"T", written.text);
    save.WriteInt(u"I", written.integer);
    save.WriteBool(u"B", written.flag);
    save.WriteFloat(u"F", written.real);
    save.EndElement(u"R");
    EXPECT_TRUE(save.Close());

    // Starting values that no case writes, the flag being the opposite of the written one, so a
    // leaf the loader skips shows as a difference.
    Leaves read{u"unread", -1, !written.flag, -1};
    CXmlLoad load;
    EXPECT_TRUE(load.Open(folder / "doc.xml"));
    EXPECT_TRUE(load.CheckHeader());
    // At each step the readers are tried by name until one accepts the element. For the enclosing
    // R none does, and the loop moves on; 0 ends the document.
    while (load.ReadNext() != 0)
        load.ReadText(u"T", read.text) || load.ReadInt(u"I", read.integer) ||
            load.ReadBool(u"B", read.flag) || load.ReadFloat(u"F", read.real);
    return read;
}

TEST(XmlRoundTrip, GivesEveryValueBack) {
    const test::ScopedLocale locale(UserLocale{});
    // Only the text and the real have an expected value of their own; the integer and the flag
    // must come back as written.
    struct Case {
        Leaves written;
        Text text;
        double real;
    };
    // 12345.678 is written as 12345.678000 and read as the nearest single-precision value,
    // 12345.677734375. 1.0000006 is first rounded to 1.000001, whose nearest single is
    // 1.0000009536743164.
    const Case cases[] = {
        {{u"plain", 42, true, 0.25}, u"plain", 0.25},
        {{u"", INT32_MAX, false, -1000}, u"", -1000},
        {{u"a<b> & \"q\" ž 中 \U0001F600", INT32_MIN, true, 12345.678},
         u"a<b> & \"q\" ž 中 \U0001F600",
         12345.677734375},
        // Six decimals first, then single precision.
        {{u"x", 0, false, 0.0000004}, u"x", 0},
        {{u"x", 0, false, 1.0000006}, u"x", 1.0000009536743164},
        // "</" ends the text.
        {{u"ab</cd", 1, true, 1}, u"ab", 1},
        // A TAB, CR or LF is written as a blank, so neither the text nor what follows is lost.
        {{u"\ta\tb\rc\nd\r\n", 1, true, 1}, u" a b c d  ", 1},
    };
    for (const Case& c : cases) {
        const Leaves read = RoundTrip(c.written);
        EXPECT_EQ(read.text, c.text) << ToUtf8(c.written.text);
        // An exact comparison is right here, as the expected reals are themselves single-precision
        // values.
        EXPECT_EQ(read.real, c.real) << ToUtf8(c.written.text);
        EXPECT_EQ(read.integer, c.written.integer) << ToUtf8(c.written.text);
        EXPECT_EQ(read.flag, c.written.flag) << ToUtf8(c.written.text);
    }
}

} // namespace
} // namespace tarvio
