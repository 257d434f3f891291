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
    const Text& Line() const { return line_; }

private:
    Text line_;
};

} // namespace tarvio
