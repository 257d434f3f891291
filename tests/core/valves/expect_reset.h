#pragma once

#include "core/valves/valve.h"

#include <gtest/gtest.h>

namespace tarvio::test {

// The characteristic of a document that gives nothing.
inline void ExpectResetCharacteristic(const TValve& valve) {
    EXPECT_EQ(valve.Type, 0);
    EXPECT_EQ(valve.A01, 0);
    EXPECT_EQ(valve.A02, 1000);
    EXPECT_EQ(valve.A03, 1000);
    for (const double k : valve.K)
        EXPECT_EQ(k, 0);
    EXPECT_EQ(valve.Img, u"");
}

} // namespace tarvio::test
