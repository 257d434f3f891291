#pragma once

#include "common/user_locale.h"
#include "lang/message_catalogue.h"
#include "support/test_folders.h"
#include "units/flow.h"
#include "units/pressure.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tarvio::test {

// English, point as decimal separator, kPa and l/h; every process-wide value is given back.
class QuickRecordFixture : public testing::Test {
protected:
    void SetUp() override {
        SetCurrentLocale(UserLocale{});
        SetCurrentLanguage(0);
        CurrentPressure = PressureValue{0, 2};
        CurrentFlow = FlowValue{0, 5};
    }
    void TearDown() override {
        SetCurrentLocale(locale_);
        SetCurrentLanguage(language_);
        CurrentPressure = pressure_;
        CurrentFlow = flow_;
    }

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
    UserLocale locale_ = CurrentLocale();
    int language_ = CurrentLanguage();
    PressureValue pressure_ = CurrentPressure;
    FlowValue flow_ = CurrentFlow;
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
