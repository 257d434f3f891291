#pragma once

#include "core/common/text.h"
#include "core/output/print_device.h"

#include <string>
#include <vector>

namespace tarvio::test {

// A printer that writes down what it is asked to do, one entry a call: "font 9", "begin",
// "text 295 590 Project", "page", "end". It can be told to fail at the n-th call of a kind.
class RecordingPrintDevice : public PrintDevice {
public:
    RecordingPrintDevice(int dotsPerInchX, int dotsPerInchY, int pageHeight)
        : dpiX_(dotsPerInchX), dpiY_(dotsPerInchY), pageHeight_(pageHeight) {}

    int DotsPerInchX() const override { return dpiX_; }
    int DotsPerInchY() const override { return dpiY_; }
    int PageHeight() const override { return pageHeight_; }

    void SetFontSize(int points) override { calls.push_back("font " + std::to_string(points)); }
    bool Begin() override { return Record("begin"); }
    bool TextOut(int x, int y, std::u16string_view text) override {
        return Record("text " + std::to_string(x) + " " + std::to_string(y) + " " + ToUtf8(text));
    }
    bool NewPage() override { return Record("page"); }
    bool End() override { return Record("end"); }

    // The call of that kind ("begin", "text", "page", "end") that fails, counting from 1.
    void FailAt(const std::string& kind, int count) {
        failKind_ = kind;
        failCount_ = count;
    }

    std::vector<std::string> calls;

private:
    bool Record(const std::string& call) {
        calls.push_back(call);
        const std::string kind = call.substr(0, call.find(' '));
        return !(kind == failKind_ && --failCount_ == 0);
    }

    int dpiX_;
    int dpiY_;
    int pageHeight_;
    std::string failKind_;
    int failCount_ = 0;
};

} // namespace tarvio::test
