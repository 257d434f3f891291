#include "common/error.h"
#include "common/number.h"
#include "common/user_locale.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

TEST(ParseNumber, ReadsSinglePrecisionWidened) {
    SetCurrentLocale(UserLocale{});
    EXPECT_EQ(ParseNumber(u"0.1"), 0.100000001490116119384765625);
    EXPECT_EQ(ParseNumber(u"12345.678"), 12345.677734375);
}

TEST(ParseNumber, Placeholder) {
    EXPECT_EQ(StrToInt(u"-12"), -12);
}

} // namespace
} // namespace tarvio
