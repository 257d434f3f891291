#pragma once

#include "common/text.h"

#include <stdexcept>

namespace tarvio {

// The one error type of the system: a message for the user, shown by the error display of the
// window whose command raised it (or printed by the command line).
class Error : public std::runtime_error {
public:
    explicit Error(Text message);

    const Text& Message() const { return message_; }

private:
    Text message_;
};

} // namespace tarvio
