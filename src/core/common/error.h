#pragma once

#include "core/common/text.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

namespace tarvio {

// Where an error of a document's content stands: the file, the element and its line.
struct DocumentPlace {
    Text file;
    Text element; // empty when the error stands at no element
    int32_t line = 0;

    bool operator==(const DocumentPlace&) const = default;
};

// The one error type of the system: a message for the user, shown by the error display of the
// window whose command raised it (or printed by the command line).
class Error : public std::runtime_error {
public:
    explicit Error(Text message);
    // An error of a document's content: what() names the place after the message, as the
    // command line prints it; the windows show the place below the message.
    Error(Text message, DocumentPlace place);

    const Text& Message() const { return message_; }
    const std::optional<DocumentPlace>& Place() const { return place_; }

private:
    Text message_;
    std::optional<DocumentPlace> place_;
};

} // namespace tarvio
