// The XML dialect scanner on its own: the header test, then every item to the end.
#include "core/documents/xml_load.h"
#include "fuzz_support.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tarvio;
    CXmlLoad xml;
    fuzz::Expect(xml.Open(DocumentSource(fuzz::AsBytes(data, size), "input.xml")),
                 "the input opens");
    if (!xml.CheckHeader())
        return 0;
    const size_t units = size / 2;
    // Each item takes at least one unit, so the end comes after at most that many items.
    size_t items = 0;
    int32_t level = 0;
    while (xml.ReadNext() != 0) {
        fuzz::Expect(++items <= units, "the end reached within the file's units");
        fuzz::Expect(std::abs(xml.Level - level) <= 1, "the level moves by one at most");
        fuzz::Expect(xml.Tag.size() + xml.Value.size() <= units, "an item within the file");
        fuzz::Expect(xml.Tag.find_first_of(u"\t\r\n") == Text::npos, "a tag within one line");
        fuzz::Expect(xml.Value.find_first_of(u"\t\r\n") == Text::npos,
                     "a value's TABs and line ends are blanks");
        fuzz::Expect(!xml.Incomplete(), "an incomplete document ends at level 0");
        level = xml.Level;
    }
    fuzz::Expect(!xml.Incomplete() || (xml.Tag.empty() && xml.Value.empty()),
                 "the item the end cuts off is not handed out");

    // The readers' reading gives the items of every reading but those without a tag within the
    // root.
    CXmlLoad every;
    CXmlLoad tagged;
    every.Open(DocumentSource(fuzz::AsBytes(data, size), "input.xml"));
    tagged.Open(DocumentSource(fuzz::AsBytes(data, size), "input.xml"));
    every.CheckHeader();
    tagged.CheckHeader();
    for (int32_t everyLevel = 1; everyLevel != 0;) {
        do
            everyLevel = every.ReadNext();
        while (every.Tag.empty() && everyLevel != 0);
        const int32_t taggedLevel = tagged.ReadNextTagged();
        fuzz::Expect(taggedLevel == everyLevel && tagged.Tag == every.Tag &&
                         tagged.Value == every.Value,
                     "the tagged reading gives the same items");
    }
    fuzz::Expect(tagged.Incomplete() == every.Incomplete(), "the same end of the document");
    return 0;
}
