/*
 * Checks LowerCase on pairs of Latin, Greek and Cyrillic texts, and LowerCaseUnit on every unit
 * below 0x3000.
 */
#include "core/lang/lower_case.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

TEST(LowerCase, CoversTheScriptsOfTheShippedLanguagesAndMore) {
    // The signs × and ÷ sit among the accented Latin letters in code order and must not be shifted
    // with them. ẞ gives a single ß.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"PROJECT Saved", u"project saved"},
        {u"ÄÖÜ ẞ ß", u"äöü ß ß"},
        {u"ČĎĚŇŘŠŤŮŽÁÉÍÓÚÝ", u"čďěňřšťůžáéíóúý"},
        {u"ĄĆĘŁŃÓŚŹŻ", u"ąćęłńóśźż"},
        {u"ÀÂÆÇÈÉÊËÎÏÔŒÙÛÜŸ", u"àâæçèéêëîïôœùûüÿ"},
        {u"ΑΒΓΔ ΆΈΉΊΌΎΏ Ϊ", u"αβγδ άέήίόύώ ϊ"},
        {u"ЁЖЩЯ ЄІЇЎ ҐӀ", u"ёжщя єіїў ґӏ"},
        {u"İ × ÷ 12;", u"i × ÷ 12;"},
        {u"ẠẾỲ", u"ạếỳ"},
    };
    for (const auto& [upper, lower] : cases)
        EXPECT_EQ(LowerCase(upper), lower) << ToUtf8(upper);
}

TEST(LowerCase, LeavesLowerCaseAndOtherScriptsAlone) {
    for (char16_t unit = 0; unit < 0x3000; ++unit) {
        // Lowering twice must equal lowering once, so no result may itself be a capital.
        const char16_t lower = LowerCaseUnit(unit);
        EXPECT_EQ(LowerCaseUnit(lower), lower) << std::hex << static_cast<int>(unit);
    }
    EXPECT_EQ(LowerCase(u"日本 ąćę"), u"日本 ąćę");
}

} // namespace
} // namespace tarvio
