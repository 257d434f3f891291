/*
 * Follows LoadCharacteristic from a selected maker, file and presetting to the filled valve, on
 * catalogues written for each test. Three outcomes are kept apart: true with the document's
 * values, false with the characteristic reset, and an Error that leaves the valve as it was.
 * Several tests load twice into one valve on purpose, because what survives from the earlier load,
 * above all Kv, is part of the behaviour. The fixture and its documents have to be in place before
 * the load.
 */
#include "core/common/error.h"
#include "core/valves/valve_document.h"
#include "core/valves/valve_names.h"
#include "expect_reset.h"
#include "fixture_catalogue.h"
#include "support/platform.h"

#include <gtest/gtest.h>
#include <tuple>

namespace tarvio {
namespace {

using test::FixtureCatalogue;

// Sets only what a caller chooses; the remaining fields keep the defaults of TValve until the load
// fills them.
TValve Selected(std::u16string_view maker, std::u16string_view file, double presetting = 0) {
    TValve valve;
    valve.Manufacturer = maker;
    valve.Valve = file;
    valve.Presetting = presetting;
    return valve;
}

TEST(LoadCharacteristic, NamesAValveFromItsFileWhenTheDocumentDoesNot) {
    FixtureCatalogue catalogue;
    // The "#" in the file name appears as an inch mark in Name and Desc. With no type given the
    // valve is of kind 0, and with no A03 the first quartic holds up to 1000, so presetting 3
    // gives 0.5 + 0.1 * 3 = 0.8.
    catalogue.WriteValve("Maker", "Valve 1#2.xml", {"<K01>0.500000</K01>", "<K02>0.100000</K02>"});
    TValve valve = Selected(u"Maker", u"Valve 1#2.xml", 3);
    ASSERT_TRUE(LoadCharacteristic(valve));
    EXPECT_EQ(valve.Name, u"Valve 1\"2");
    EXPECT_EQ(valve.Desc, u"Maker - Valve 1\"2");
    EXPECT_EQ(valve.Type, 0);
    EXPECT_EQ(valve.A01, 0);
    EXPECT_EQ(valve.A02, 1000);
    EXPECT_EQ(valve.A03, 1000);
    EXPECT_NEAR(valve.Kv, 0.8, 1e-6);
    EXPECT_TRUE(HasPresetting(valve));
}

TEST(LoadCharacteristic, ReadsEveryElementOfTheDocument) {
    FixtureCatalogue catalogue;
    // A02 is written with a decimal comma and must still be read as 8.5, like the values written
    // with a point.
    std::vector<std::string> elements = {"<Name>Shown name</Name>", "<Type>4</Type>",
                                         "<Img>valve.png</Img>",    "<Desc>Measuring valve</Desc>",
                                         "<A01>1.000000</A01>",     "<A02>8,5</A02>",
                                         "<A03>4.000000</A03>"};
    for (int i = 1; i <= 16; ++i) {
        // The element names have two digits, K01 to K16, hence the added zero below 10. Values
        // ending in .25 are exact in binary, which lets the checks below use EXPECT_EQ.
        const std::string name = (i < 10 ? "K0" : "K") + std::to_string(i);
        elements.push_back("<" + name + ">" + std::to_string(i) + ".250000</" + name + ">");
    }
    // A repeated element overwrites the earlier one; deeper levels are not the valve's.
    elements.insert(elements.end(), {"<K16>0,25</K16>", "<Extra>", "\t<K01>99</K01>", "</Extra>"});
    catalogue.WriteValve("Maker", "Full.xml", elements);
    TValve valve = Selected(u"Maker", u"Full.xml", 2);
    ASSERT_TRUE(LoadCharacteristic(valve));
    EXPECT_EQ(valve.Name, u"Shown name");
    EXPECT_EQ(valve.Type, 4);
    EXPECT_EQ(valve.Img, u"valve.png");
    EXPECT_EQ(valve.Desc, u"Measuring valve");
    EXPECT_EQ(valve.A01, 1);
    EXPECT_EQ(valve.A02, 8.5);
    EXPECT_EQ(valve.A03, 4);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(valve.K[i], i + 1.25) << "K" << i + 1;
    EXPECT_EQ(valve.K[15], 0.25);
    // Presetting 2 lies below A03 = 4, so the first quartic K01 to K05 applies: 1.25 + 4.5 + 13 +
    // 34 + 84 = 136.75. The nested K01 of 99 would show here at once.
    EXPECT_EQ(valve.Kv, 1.25 + 2.25 * 2 + 3.25 * 4 + 4.25 * 8 + 5.25 * 16);
    // Kind 4 takes its flow from K16 and not from the Kv of the curve, so FlowKv is the repeated
    // element's 0.25.
    EXPECT_EQ(valve.FlowKv, 0.25);
}

TEST(LoadCharacteristic, ClampsThePresettingIntoTheValvesRange) {
    FixtureCatalogue catalogue;
    // With K02 = 1 and the other coefficients 0, Kv equals the presetting. The Kv check therefore
    // shows that clamping comes before Kv is derived: 12 must give 8, not 12.
    catalogue.WriteValve("Maker", "Range.xml",
                         {"<Type>1</Type>", "<A01>1</A01>", "<A02>8</A02>", "<K02>1</K02>"});
    for (const auto& [presetting, clamped] :
         std::vector<std::pair<double, double>>{{12, 8}, {-1, 1}, {0.5, 1}, {4.5, 4.5}}) {
        TValve valve = Selected(u"Maker", u"Range.xml", presetting);
        ASSERT_TRUE(LoadCharacteristic(valve));
        EXPECT_EQ(valve.Presetting, clamped) << presetting;
        EXPECT_EQ(valve.Kv, clamped) << presetting;
    }
}

TEST(LoadCharacteristic, OfKindTenDescribesTheValveAsDirectKv) {
    FixtureCatalogue catalogue;
    // The document's own description is there to be overridden; for this kind the fixed text wins.
    catalogue.WriteValve("Maker", "Kv.xml", {"<Desc>Own text</Desc>", "<Type>10</Type>"});
    TValve valve = Selected(u"Maker", u"Kv.xml", 3.2);
    ASSERT_TRUE(LoadCharacteristic(valve));
    EXPECT_EQ(valve.Desc, u"Direct Kv");
    EXPECT_EQ(valve.Kv, 3.2);
    EXPECT_FALSE(HasPresetting(valve));
}

TEST(LoadCharacteristic, KeepsTheLowEightBitsOfTheType) {
    FixtureCatalogue catalogue;
    // 258 is 256 + 2, so the low eight bits give kind 2, whose Kv is K16.
    catalogue.WriteValve("Maker", "Wide.xml", {"<Type>258</Type>", "<K16>3</K16>"});
    TValve valve = Selected(u"Maker", u"Wide.xml");
    ASSERT_TRUE(LoadCharacteristic(valve));
    EXPECT_EQ(valve.Type, 2);
    EXPECT_EQ(valve.Kv, 3);
}

TEST(LoadCharacteristic, OfAKindOutsideTheTableKeepsTheKvLoadedBefore) {
    FixtureCatalogue catalogue;
    catalogue.WriteValve("Maker", "Fixed.xml", {"<Type>2</Type>", "<K16>3.3</K16>"});
    catalogue.WriteValve("Maker", "Unknown.xml", {"<Type>14</Type>", "<K16>7</K16>"});
    TValve valve = Selected(u"Maker", u"Fixed.xml");
    ASSERT_TRUE(LoadCharacteristic(valve));
    // The same valve is loaded again without being cleared, so the 3.3 of the first document is
    // what a kind without a rule for Kv leaves standing; the K16 of 7 must not replace it.
    valve.Valve = u"Unknown.xml";
    ASSERT_TRUE(LoadCharacteristic(valve));
    EXPECT_EQ(valve.Type, 14);
    EXPECT_NEAR(valve.Kv, 3.3, 1e-6);
    EXPECT_FALSE(HasPresetting(valve));
    // The Kv kept from the earlier valve must not produce a flow: an unknown kind answers -1000
    // whatever Kv it holds.
    EXPECT_EQ(FlowFromPressure(valve, 10000), -1000);
}

TEST(LoadCharacteristic, WithATypeThatIsNotAnIntegerRaisesAndLeavesTheValveAsItWas) {
    FixtureCatalogue catalogue;
    catalogue.WriteValve("Maker", "Good.xml",
                         {"<Type>1</Type>", "<A02>5</A02>", "<K01>0.5</K01>", "<K02>1</K02>"});
    // The bad type stands after Name and A02 on purpose: by then two values have been read, and a
    // loader writing straight into the valve would leave it half changed.
    catalogue.WriteValve("Maker", "Bad.xml",
                         {"<Name>Bad</Name>", "<A02>8</A02>", "<Type>six</Type>", "<A01>2</A01>"});
    TValve valve = Selected(u"Maker", u"Good.xml", 3);
    ASSERT_TRUE(LoadCharacteristic(valve));
    valve.Valve = u"Bad.xml";
    try {
        LoadCharacteristic(valve);
        // FAIL returns from the test, so the checks below run only after the error has been
        // caught.
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.Message(), u"'six' is not a valid integer value");
    }
    // Neither the name nor A02 read before the error, nor the reset, reached the valve.
    EXPECT_EQ(valve.Name, u"Good");
    EXPECT_EQ(valve.Desc, u"Maker - Good");
    EXPECT_EQ(valve.Type, 1);
    EXPECT_EQ(valve.A02, 5);
    EXPECT_EQ(valve.K[0], 0.5);
    // Still the Kv of Good.xml at presetting 3, 0.5 + 1 * 3.
    EXPECT_EQ(valve.Kv, 3.5);
}

TEST(LoadCharacteristic, FromTheBytesOfADocumentReadsItAsItsFile) {
    FixtureCatalogue catalogue;
    catalogue.WriteValve("Maker", "Line.xml",
                         {"<Name>Line</Name>", "<Type>1</Type>", "<A01>1</A01>", "<A02>5</A02>",
                          "<K01>0.5</K01>", "<K02>1</K02>"});
    test::WriteBytes(catalogue.Valves() / "Maker" / "Utf8.xml",
                     "<?xml version=\"1.0\"?>\n<Valve>\n\t<Type>6</Type>\n</Valve>\n");
    catalogue.WriteValve("Maker", "Bad.xml", {"<Name>Bad</Name>", "<Type>six</Type>"});
    // One document is accepted and one is refused for its header, so the two ways of loading are
    // compared on success and on failure.
    for (const char16_t* file : {u"Line.xml", u"Utf8.xml"}) {
        const auto path = catalogue.Valves() / "Maker" / ToPath(file);
        TValve fromFile = Selected(u"Maker", file, 7);
        // Copied before either load, so both start from the same selection and a difference can
        // come only from the source of the document.
        TValve fromBytes = fromFile;
        const std::string bytes = test::ReadBytes(path);
        EXPECT_EQ(LoadCharacteristic(fromBytes, DocumentSource(bytes, path)),
                  LoadCharacteristic(fromFile));
        const auto shown = [](const TValve& valve) {
            return std::tuple(valve.Name, valve.Desc, valve.Type, valve.A01, valve.A02, valve.K,
                              valve.Presetting, valve.Kv, valve.FlowKv);
        };
        EXPECT_EQ(shown(fromBytes), shown(fromFile)) << ToUtf8(file);
    }
    const auto bad = catalogue.Valves() / "Maker" / "Bad.xml";
    TValve valve = Selected(u"Maker", u"Bad.xml");
    try {
        // The bytes are a temporary that lives until the whole call has ended, which is long
        // enough for the load to read them.
        LoadCharacteristic(valve, DocumentSource(test::ReadBytes(bad), bad));
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        // The place names the path handed over with the bytes, so a message can point to the file
        // although the loader was given only its content.
        EXPECT_EQ(error.Place(), (DocumentPlace{FromPath(bad), u"Type", 4}));
    }
}

TEST(LoadCharacteristic, WithABadHeaderKeepsTheResetCharacteristicAndGivesFalse) {
    FixtureCatalogue catalogue;
    test::WriteBytes(catalogue.Valves() / "Maker" / "Utf8.xml",
                     "<?xml version=\"1.0\"?>\n<Valve>\n\t<Type>6</Type>\n</Valve>\n");
    TValve valve = Selected(u"Maker", u"Utf8.xml", 5);
    // Values unlike the defaults, so that the reset can be seen. The type must become neither 21,
    // held before, nor 6, which the refused document states; Kv is no part of the reset and stays
    // 4.
    valve.Type = 21;
    valve.Kv = 4;
    EXPECT_FALSE(LoadCharacteristic(valve));
    test::ExpectResetCharacteristic(valve);
    EXPECT_EQ(valve.Name, u"Utf8");
    EXPECT_EQ(valve.Desc, u"Maker - Utf8");
    EXPECT_EQ(valve.Kv, 4);
}

TEST(LoadCharacteristic, FindsTheFileWithoutRegardToCaseWhenNoneMatchesExactly) {
    FixtureCatalogue catalogue;
    catalogue.WriteValve("Maker", "Zeta.XML", {"<Type>2</Type>", "<K16>1.5</K16>"});
    catalogue.WriteValve("Maker", "Two.xml", {"<Type>2</Type>", "<K16>2</K16>"});
    catalogue.WriteValve("Maker", "TWO.xml", {"<Type>2</Type>", "<K16>3</K16>"});
#ifdef _WIN32
    // Two.xml and TWO.xml are one file on Windows, holding what was written last.
    const std::vector<std::pair<std::u16string_view, double>> cases = {
        {u"Zeta.xml", 1.5}, {u"Two.xml", 3}, {u"TWO.xml", 3}, {u"two.xml", 3}};
#else
    // Two.xml and TWO.xml are separate files here, and an exact match wins: 2 and 3. "two.xml"
    // matches neither exactly and gets TWO.xml, which is also the first of them in catalogue
    // order, as W sorts before w.
    const std::vector<std::pair<std::u16string_view, double>> cases = {
        {u"Zeta.xml", 1.5}, {u"Two.xml", 2}, {u"TWO.xml", 3}, {u"two.xml", 3}};
#endif
    for (const auto& [file, kv] : cases) {
        // The maker is asked for in lower case too, so folder and file are both found without
        // regard to case.
        TValve valve = Selected(u"maker", file);
        ASSERT_TRUE(LoadCharacteristic(valve)) << ToUtf8(file);
        EXPECT_EQ(valve.Kv, kv) << ToUtf8(file);
    }
}

TEST(LoadCharacteristic, FollowsLinksInsideTheCatalogue) {
    TARVIO_POSIX_ONLY("symbolic links");
    FixtureCatalogue catalogue;
    catalogue.WriteValve("Maker", "One.xml", {"<Type>2</Type>", "<K16>1.5</K16>"});
    // Link targets are relative to the folder that holds the link, so Alias leads to the Maker
    // folder beside it and Linked.xml to One.xml in its own folder.
    std::filesystem::create_directory_symlink("Maker", catalogue.Valves() / "Alias");
    std::filesystem::create_symlink("One.xml", catalogue.Valves() / "Maker" / "Linked.xml");
    for (const auto& [maker, file] :
         std::vector<std::pair<std::u16string_view, std::u16string_view>>{
             {u"Alias", u"One.xml"}, {u"Maker", u"Linked.xml"}}) {
        TValve valve = Selected(maker, file);
        ASSERT_TRUE(LoadCharacteristic(valve)) << ToUtf8(maker) << "/" << ToUtf8(file);
        EXPECT_EQ(valve.Kv, 1.5);
    }
}

// A valve loaded before, whose characteristic an unloadable one must not inherit.
void LoadLimiter(TValve& valve) {
    valve.Manufacturer = u"Maker";
    valve.Valve = u"Limiter.xml";
    // Limiter.xml must have been written before. A failed ASSERT leaves only this helper; the
    // calling test goes on.
    ASSERT_TRUE(LoadCharacteristic(valve));
    ASSERT_EQ(valve.Type, 6);
}

struct UnloadableCase {
    std::u16string_view maker;
    std::u16string_view file;
};

void PrintTo(const UnloadableCase& c, std::ostream* out) {
    *out << '"' << ToUtf8(c.maker) << "\" \"" << ToUtf8(c.file) << '"';
}

class UnloadableValves : public testing::TestWithParam<UnloadableCase> {};

TEST_P(UnloadableValves, OpenNothingOutsideTheCatalogueAndResetTheCharacteristic) {
    FixtureCatalogue catalogue;
    // Kind 6 with its own range and coefficients differs from the defaults in many fields, so
    // anything inherited after the failed load stands out. Its Kv is K16 = 1.6.
    const std::vector<std::string> limiter = {"<Type>6</Type>", "<A01>10</A01>", "<A02>100</A02>",
                                              "<K11>300</K11>", "<K16>1.6</K16>"};
    catalogue.WriteValve("Maker", "Limiter.xml", limiter);
    // Documents that a name leading out of its folder would reach.
    const std::vector<std::string> secret = {"<Type>2</Type>", "<K16>9</K16>"};
    catalogue.WriteValve("..", "Secret.xml", secret);
    catalogue.WriteValve(".", "Secret.xml", secret);
    catalogue.WriteValve("Maker/Inner", "Secret.xml", secret);
    // Where a backslash is an ordinary character this makes a folder with that very name, so the
    // name has to be refused even though it exists.
    catalogue.WriteValve("Maker\\Inner", "Secret.xml", secret);
    catalogue.WriteValve("Maker", "Maker\\Secret.xml", secret);

    TValve valve;
    LoadLimiter(valve);
    const double kvBefore = valve.Kv;
    valve.Manufacturer = GetParam().maker;
    valve.Valve = GetParam().file;
    EXPECT_FALSE(LoadCharacteristic(valve));
    test::ExpectResetCharacteristic(valve);
    // The name and description follow the valve asked for even when nothing was loaded, so the
    // user sees which one is meant.
    EXPECT_EQ(valve.Name, DisplayName(GetParam().file));
    EXPECT_EQ(valve.Desc, Text(GetParam().maker) + u" - " + DisplayName(GetParam().file));
    EXPECT_EQ(valve.Kv, kvBefore);
    // The reset valve no longer shows the kind loaded before but still counts as having a
    // presetting, until it is given by its Kv alone.
    EXPECT_TRUE(HasPresetting(valve));
    valve.IsDirectKv = true;
    EXPECT_FALSE(HasPresetting(valve));
}

// The last two cases hold a NUL and need their lengths, 7 and 12, because a view made from the
// pointer alone would end at the NUL. Cut off there, they would read "Maker" and "Limiter.xml",
// which exist, so the whole name has to be judged.
INSTANTIATE_TEST_SUITE_P(
    Valves, UnloadableValves,
    testing::Values(
        UnloadableCase{u"Maker", u"Missing.xml"}, UnloadableCase{u"Nobody", u"Limiter.xml"},
        UnloadableCase{u"", u"Valves/Maker/Limiter.xml"}, UnloadableCase{u"Maker", u""},
        UnloadableCase{u"", u""}, UnloadableCase{u"..", u"Secret.xml"},
        UnloadableCase{u".", u"Secret.xml"}, UnloadableCase{u"Maker", u"../../Secret.xml"},
        UnloadableCase{u"Maker", u"Inner/Secret.xml"},
        UnloadableCase{u"Maker/Inner", u"Secret.xml"},
        UnloadableCase{u"Maker\\Inner", u"Secret.xml"},
        UnloadableCase{u"Maker", u"Maker\\Secret.xml"},
        UnloadableCase{u"Maker", u"/Maker/Limiter.xml"}, UnloadableCase{u"Maker", u"C:Limiter.xml"},
        UnloadableCase{u"C:", u"Limiter.xml"}, UnloadableCase{u"Maker", u"."},
        UnloadableCase{u"Maker", u".."},
        UnloadableCase{std::u16string_view(u"Maker\0x", 7), u"Limiter.xml"},
        UnloadableCase{u"Maker", std::u16string_view(u"Limiter.xml\0", 12)}));

} // namespace
} // namespace tarvio
