#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvio::tools {

// The UTF-16 little-endian bytes, byte-order mark first, of a UTF-8 text whose own byte-order
// mark is dropped. With crlf every LF gets a CR ahead of it unless the text already has one
// there. Nothing when the text is not valid UTF-8.
std::optional<std::string> Utf8ToUtf16Le(std::string_view utf8, bool crlf);

} // namespace tarvio::tools
