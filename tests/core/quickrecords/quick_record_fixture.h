#pragma once

#include "core/common/user_locale.h"
#include "core/units/flow.h"
#include "core/units/pressure.h"
#include "support/scoped_globals.h"
#include "support/test_folders.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tarvio::test {

// English, point as decimal separator, kPa and l/h; every process-wide value is given back.
class QuickRecordFixture : public testing::Test {
protected:
    // A quick record document of the given lines below its declaration.
    std::filesystem::path Document(const std::vector<std::string>& lines,
                                   const std::string& name = "in.qrec") {
        std::string text =
            "<?xml version = \"1.0\" encoding = \"UNICODE\" standalone = \"yes\"?>\n";
        for (const std::string& line : lines)
            text += line + "\n";
        WriteBytes(scratch / name, Utf16Le(text));
        return scratch / name;
    }

    ScratchFolder scratch;

private:
    ScopedLocale locale_{UserLocale{}};
    ScopedMessageCatalogue catalogue_{0};
    ScopedPressureUnit pressure_{2};
    ScopedFlowUnit flow_{5};
};

// The lines of one QuickRecord element with the given leaf elements, such as "<Flow>1</Flow>".
inline std::vector<std::string> QuickRecordLines(const std::vector<std::string>& leaves) {
    std::vector<std::string> lines = {"\t<QuickRecord>"};
    for (const std::string& leaf : leaves)
        lines.push_back("\t\t" + leaf);
    lines.push_back("\t</QuickRecord>");
    return lines;
}

} // namespace tarvio::test
