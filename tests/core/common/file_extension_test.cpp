/*
 * Checks that `WithExtension` appends a point and the suffix unless the path already contains them
 * in all lower or all upper case. The first test covers text names, the second names whose bytes
 * aren't valid UTF-8.
 */
#include "core/common/file_extension.h"
#include "core/common/text.h"
#include "support/platform.h"

#include <gtest/gtest.h>
#include <string>

namespace tarvio {
namespace {

// The search isn't tied to the end of the name: `.htm` is found inside `list.html`, and `.reco` in
// the folder of `old.reco.d/a`. Mixed case counts as absent, so `list.Csv` becomes `list.Csv.csv`.
TEST(WithExtension, AppendsTheLowerCaseExtensionOnlyWhenNeitherSpellingIsAnywhereInTheName) {
    const struct {
        const char16_t* name;
        const char16_t* suffix;
        const char16_t* written;
    } cases[] = {
        {u"list", u"csv", u"list.csv"},
        {u"list.csv", u"csv", u"list.csv"},
        {u"LIST.CSV", u"csv", u"LIST.CSV"},
        {u"list.Csv", u"csv", u"list.Csv.csv"},
        {u"a.csv.bak", u"csv", u"a.csv.bak"},
        {u"report.csv", u"xls", u"report.csv.xls"},
        {u"list.html", u"htm", u"list.html"},
        {u"export.HTML", u"htm", u"export.HTML"},
        {u"old.reco.d/a", u"reco", u"old.reco.d/a"},
        {u"a.reco", u"proj", u"a.reco.proj"},
        {u"reco", u"reco", u"reco.reco"}, // the point belongs to the extension
        {u"\u0160kola.PROJ", u"proj", u"\u0160kola.PROJ"},
        {u"\u0160kola", u"proj", u"\u0160kola.proj"},
        {u"", u"xls", u".xls"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithExtension(ToPath(c.name), c.suffix), ToPath(c.written))
            << ToUtf8(c.name) << " " << ToUtf8(c.suffix);
}

// Bytes that are no UTF-8 stay as they are: the name written is the one the name chosen spells.
TEST(WithExtension, KeepsTheBytesOfANameThatIsNoText) {
    // These names need a platform whose paths are plain bytes. A stray byte right after the
    // extension, as in the third case, doesn't hide it.
    TARVIO_POSIX_ONLY("file names that are bytes");
    const struct {
        std::string name;
        const char16_t* suffix;
        std::string written;
    } cases[] = {
        {"\xE9t\xE9", u"csv", "\xE9t\xE9.csv"},
        {"caf\xE9.PROJ", u"proj", "caf\xE9.PROJ"},
        {"a\xC3.reco\x80", u"reco", "a\xC3.reco\x80"},
        {"\xFF", u"reco", "\xFF.reco"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithExtension(std::filesystem::path(c.name), c.suffix).string(), c.written)
            << c.written;
}

} // namespace
} // namespace tarvio
