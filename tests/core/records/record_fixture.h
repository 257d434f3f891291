#pragma once

#include "core/common/text.h"
#include "core/common/user_locale.h"
#include "core/records/record.h"
#include "core/units/flow.h"
#include "core/units/pressure.h"
#include "support/scoped_globals.h"
#include "support/test_folders.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tarvio::test {

inline const std::string kDeclaration =
    "<?xml version = \"1.0\" encoding = \"UNICODE\" standalone = \"yes\"?>\n";

// The shipped catalogue as program folder, English, point as decimal separator, kPa and l/h;
// every process-wide value is given back as it was.
class RecordFixture : public testing::Test {
protected:
    // A record document of the given lines (UTF-16LE, mark, declaration, LF line ends).
    std::filesystem::path Document(const std::vector<std::string>& lines,
                                   const std::string& name = "in.reco") {
        std::string text = kDeclaration;
        for (const std::string& line : lines)
            text += line + "\n";
        WriteBytes(scratch / name, Utf16Le(text));
        return scratch / name;
    }

    ScratchFolder scratch;

private:
    ScopedProgramFolder folder_{BuiltProgramFolder() / ""};
    ScopedLocale locale_{UserLocale{}};
    ScopedMessageCatalogue catalogue_{0};
    ScopedPressureUnit pressure_{2};
    ScopedFlowUnit flow_{5};
};

// "%i" of a number, as a text.
inline Text Number(long long value) {
    return FromUtf8(std::to_string(value));
}

// Sample i of a record made in a test: times a second apart from 23:59:00 on 7.3.2014, running
// past midnight; values in texts of both decimal separators.
inline TZaznamData Sample(int i) {
    const int seconds = 23 * 3600 + 59 * 60 + i;
    const int day = seconds / 86400;
    const int inDay = seconds % 86400;
    char time[16];
    std::snprintf(time, sizeof time, "%d:%02d:%02d", inDay / 3600, inDay / 60 % 60, inDay % 60);
    return {u"" + Number(7 + day) + u".3.2014", FromUtf8(time),
            Number(10000 + i) + (i % 2 ? u".5" : u",25"), Number(300 + i % 50),
            Number(20 + i % 3) + u".1"};
}

} // namespace tarvio::test
