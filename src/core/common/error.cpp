/*
 * Builds the UTF-8 text for what(), while the message and its place are also kept apart for
 * callers that show them separately.
 */
#include "core/common/error.h"

#include <string>

namespace tarvio {

namespace {

// "MESSAGE (FILE, line N: <ELEMENT>)"
std::string PlacedText(const Text& message, const DocumentPlace& place) {
    std::string text =
        ToUtf8(message) + " (" + ToUtf8(place.file) + ", line " + std::to_string(place.line);
    if (!place.element.empty())
        text += ": <" + ToUtf8(place.element) + ">";
    return text + ")";
}

} // namespace

Error::Error(Text message) : std::runtime_error(ToUtf8(message)), message_(std::move(message)) {}

// The base is initialised before the members, so PlacedText reads both arguments before they are
// moved from.
Error::Error(Text message, DocumentPlace place)
    : std::runtime_error(PlacedText(message, place)), message_(std::move(message)),
      place_(std::move(place)) {}

} // namespace tarvio
