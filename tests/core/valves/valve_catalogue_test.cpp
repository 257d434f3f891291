/*
 * Checks how makers and their valve types are listed and in what order, on small catalogues
 * written for each test. The functions under test take no folder, so a FixtureCatalogue has to
 * exist before they are called. CatalogueNameLess is first tested on pairs of names, and the
 * listing tests then show the same order on real files.
 */
#include "core/valves/catalogue_folder.h"
#include "core/valves/valve_catalogue.h"
#include "fixture_catalogue.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

using test::FixtureCatalogue;

TEST(LoadMakerList, ListsTheMakersInDocumentOrderWithDuplicates) {
    FixtureCatalogue catalogue;
    catalogue.WriteDocument(catalogue.Valves() / "manflist.xml",
                            {"<Makers>", "\t<Name>Zed</Name>", "\t<Title>Not a maker</Title>",
                             "\t<Name>Alpha</Name>", "\t<Group>", "\t\t<Name>Nested</Name>",
                             "\t</Group>", "\t<Name>Zed</Name>", "</Makers>"});
    // The old entry must be gone afterwards: a successful load replaces the list and does not
    // append to it.
    std::vector<Text> makers = {u"left over"};
    EXPECT_TRUE(LoadMakerList(makers));
    EXPECT_EQ(makers, (std::vector<Text>{u"Zed", u"Alpha", u"Zed"}));
}

TEST(LoadMakerList, WithoutAReadableListLeavesTheMakersAlone) {
    FixtureCatalogue catalogue;
    std::vector<Text> makers = {u"Kept"};
    EXPECT_FALSE(LoadMakerList(makers));
    test::WriteBytes(catalogue.Valves() / "manflist.xml",
                     "<?xml version=\"1.0\"?>\n<M>\n\t<Name>Utf8</Name>\n</M>\n");
    // A document that exists but is refused counts like a missing one: the result is false and the
    // caller's makers stay.
    EXPECT_FALSE(LoadMakerList(makers));
    EXPECT_EQ(makers, std::vector<Text>{u"Kept"});
}

// aFirst is false both when b comes first and when the two names are equal.
struct OrderCase {
    std::u16string_view a;
    std::u16string_view b;
    bool aFirst;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// OrderCase for failures to show the names.
void PrintTo(const OrderCase& c, std::ostream* out) {
    *out << '"' << ToUtf8(c.a) << "\" before \"" << ToUtf8(c.b) << '"';
}

class CatalogueOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(CatalogueOrder, ComparesUpperCasedUnitsThenTheRawUnits) {
    EXPECT_EQ(CatalogueNameLess(GetParam().a, GetParam().b), GetParam().aFirst);
}

// "a" comes before "B" because A is below B once upper-cased, though the raw a is above B. "Z"
// comes before "_" as 0x5A is below 0x5F, and z follows the same rule. "A" and "a" tie when
// upper-cased, so the raw units put A first. Equal names give false in both directions, as a
// strict order for sorting must.
INSTANTIATE_TEST_SUITE_P(
    Valves, CatalogueOrder,
    testing::Values(OrderCase{u"A", u"a", true}, OrderCase{u"a", u"A", false},
                    OrderCase{u"Ab", u"aB", true}, OrderCase{u"aB", u"Ab", false},
                    OrderCase{u"a", u"B", true}, OrderCase{u"Z", u"_", true},
                    OrderCase{u"_", u"z", false}, OrderCase{u"b.xml", u"B1.xml", true},
                    OrderCase{u"abc", u"ABCD", true}, OrderCase{u"\u00e4", u"B", false},
                    OrderCase{u"a", u"a", false}));

TEST(ListValveTypes, ListsFilesAsTheCatalogueFileSystemOrdersThem) {
    FixtureCatalogue catalogue;
    for (const char* file : {"b.xml", "a.xml", "A.xml", "_c.xml", "Zeta.XML", "zz.xml", "B1.xml",
                             "Valve 1#2.xml", "readme.txt", "old.xml.bak"})
        catalogue.WriteValve("Maker", file, {"<Type>2</Type>"});
    // A folder is not listed even if its name ends in .xml, just as readme.txt and old.xml.bak are
    // left out; Zeta.XML shows that the ending may be in capitals.
    std::filesystem::create_directories(catalogue.Valves() / "Maker" / "Folder.xml");
    // Upper-cased units first ("_" after "Z"), ties by the raw units, the ending included. On
    // Windows A.xml is the file a.xml, which keeps the name it was made with.
#ifdef _WIN32
    EXPECT_EQ(ListValveTypes(u"Maker"),
              (std::vector<Text>{u"a", u"b", u"B1", u"Valve 1\\2", u"Zeta", u"zz", u"/c"}));
#else
    // The order is that of the file names, not of the names shown: "/c" stands last because its
    // file starts with "_", while a sort by the shown "/" would put it first.
    EXPECT_EQ(ListValveTypes(u"Maker"),
              (std::vector<Text>{u"A", u"a", u"b", u"B1", u"Valve 1\\2", u"Zeta", u"zz", u"/c"}));
#endif
}

TEST(ListValveTypes, FindsTheMakerFolderWithoutRegardToCase) {
    FixtureCatalogue catalogue;
    catalogue.WriteValve("Maker", "One.xml", {"<Type>2</Type>"});
    EXPECT_EQ(ListValveTypes(u"MAKER"), std::vector<Text>{u"One"});
}

TEST(ListValveTypes, OfAMakerWithoutFolderOrWithAnUnsafeNameIsEmpty) {
    FixtureCatalogue catalogue;
    catalogue.WriteValve("Maker", "One.xml", {"<Type>2</Type>"});
    // This folder really holds a valve, so an empty result for "Maker/Inner" means that the name
    // was refused, not that nothing was there.
    catalogue.WriteValve("Maker/Inner", "Two.xml", {"<Type>2</Type>"});
    catalogue.WriteDocument(catalogue.Root() / "Outside.xml", {"<Valve>", "</Valve>"});
    for (const std::u16string_view maker : {u"", u"Missing", u".", u"..", u"Maker/Inner",
                                            u"Maker\\Inner", u"../Valves/Maker", u"C:", u"/"})
        EXPECT_TRUE(ListValveTypes(maker).empty()) << ToUtf8(maker);
}

} // namespace
} // namespace tarvio
