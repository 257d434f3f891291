/*
 * Checks the two functions that make a new list of recent files from an old one, latest first; the
 * list passed in stays as it was, so the caller must keep the result.
 */
#include "core/main/recent_files.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

TEST(RecentFiles, TheFileUsedLeadsOnceAndTheListHoldsEight) {
    struct Case {
        const char* name;
        std::vector<Text> before;
        Text used;
        std::vector<Text> after;
    };
    // With eight names listed, the ninth goes in front and the last one, 8, falls off. An empty
    // name returns the list unchanged.
    const Case cases[] = {
        {"first", {}, u"a.proj", {u"a.proj"}},
        {"new one leads", {u"a.proj", u"b.reco"}, u"c.qrec", {u"c.qrec", u"a.proj", u"b.reco"}},
        {"listed one moves up",
         {u"a.proj", u"b.reco", u"c.qrec"},
         u"c.qrec",
         {u"c.qrec", u"a.proj", u"b.reco"}},
        {"names compare as written", {u"a.proj"}, u"A.proj", {u"A.proj", u"a.proj"}},
        {"the ninth drops the oldest",
         {u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8"},
         u"9",
         {u"9", u"1", u"2", u"3", u"4", u"5", u"6", u"7"}},
        {"no name", {u"a.proj"}, u"", {u"a.proj"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithRecentFile(c.before, c.used), c.after) << c.name;
}

TEST(RecentFiles, AFileLeavesTheListWhereverItIs) {
    const std::vector<Text> files{u"a.proj", u"b.reco", u"c.qrec"};
    EXPECT_EQ(WithoutRecentFile(files, u"b.reco"), (std::vector<Text>{u"a.proj", u"c.qrec"}));
    // A name that is not listed is no error and gives an equal list back.
    EXPECT_EQ(WithoutRecentFile(files, u"d.proj"), files);
}

} // namespace
} // namespace tarvio
