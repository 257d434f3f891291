#pragma once

#include "core/main/page_field.h"
#include "support/scoped_globals.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace tarvio::test {

// A field the user typed into.
inline PageText Typed(const char16_t* shown, const char16_t* filled = u"(filled)") {
    return {shown, Text(filled)};
}
// A field as the page was filled.
inline PageText Left(const char16_t* text) {
    return {text, Text(text)};
}

// kPa and m3/h, a point as the decimal separator and dd.MM.yyyy dates; a valve with presettings
// 0 to 8 whose loads are recorded.
class PageRulesTest : public testing::Test {
protected:
    PageValveLoader Loader() {
        return [this](const Text& maker, const Text& file) {
            loads.emplace_back(maker, file);
            return valve;
        };
    }

    ScopedLocale locale_{UserLocale{}};
    ScopedPressureUnit pressureUnit_{2};
    ScopedFlowUnit flowUnit_{2};
    PresettingRange valve{true, 0, 8};
    std::vector<std::pair<Text, Text>> loads;
};

} // namespace tarvio::test
