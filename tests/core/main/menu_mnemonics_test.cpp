#include "core/main/menu_mnemonics.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

struct MnemonicCase {
    const char* language;
    std::vector<Text> captions;
    std::vector<Text> marked;
};

class MenuMnemonics : public ::testing::TestWithParam<MnemonicCase> {};

TEST_P(MenuMnemonics, TakeTheFirstLetterNoEarlierCaptionTook) {
    EXPECT_EQ(WithMnemonics(GetParam().captions), GetParam().marked);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, MenuMnemonics,
    ::testing::Values(
        MnemonicCase{"English",
                     {u"File", u"Edit", u"Print", u"Options"},
                     {u"&File", u"&Edit", u"&Print", u"&Options"}},
        // "Drucken" finds D taken by "Datei" and takes its r.
        MnemonicCase{"German",
                     {u"Datei", u"Bearbeiten", u"Drucken", u"Optionen"},
                     {u"&Datei", u"&Bearbeiten", u"D&rucken", u"&Optionen"}},
        // Letters beyond ASCII, compared in lower case: "úkoly" finds ú taken and takes its k.
        MnemonicCase{"Czech", {u"Úpravy", u"úkoly", u"Tisk"}, {u"&Úpravy", u"ú&koly", u"&Tisk"}},
        // Blanks, digits and signs are passed over; an ampersand stays one.
        MnemonicCase{"signs", {u"1 & 2 Files", u"ff", u""}, {u"1 && 2 &Files", u"ff", u""}}),
    [](const auto& testCase) { return std::string(testCase.param.language); });

} // namespace
} // namespace tarvio
