#pragma once

#include "core/common/text.h"

#include <string_view>

namespace tarvio {

// One line of captioned values, as the head of a printed chart has them: "Place: Hall · Valve:
// Brennvik BV-S DN15". Each caption passes through the message lookup; a value of blanks alone
// is left out with its caption.
class CaptionedLine {
public:
    void Add(std::u16string_view caption, std::u16string_view value);
    // The period from one date and time to another, "7.3.2014 10:00:00 – 8.3.2014 9:30:00",
    // under the caption "Period"; a single one when both are the same.
    void AddPeriod(std::u16string_view fromDate, std::u16string_view fromTime,
                   std::u16string_view toDate, std::u16string_view toTime);
    const Text& Line() const { return line_; }

private:
    Text line_;
};

} // namespace tarvio
