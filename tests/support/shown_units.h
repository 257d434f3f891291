#pragma once

namespace tarvio::test {

// Flow and pressure units of different decimals that values are shown in, with their symbols.
struct ShownUnits {
    int flowUnit;
    int pressureUnit;
    const char16_t* flow;
    const char16_t* pressure;
};

inline constexpr ShownUnits kShownUnits[] = {
    {5, 2, u"l/h", u"kPa"}, {1, 0, u"m3/min", u"Pa"}, {2, 5, u"m3/h", u"bar"}};

} // namespace tarvio::test
