#pragma once

#include <string_view>

namespace tarvio {

// The English a user reads for a text of the message list: the text itself, but for the keys
// that keep an old misspelling, so that every translation file still finds them
// ("Requsted flow" reads "Requested flow").
std::u16string_view EnglishText(std::u16string_view text);

} // namespace tarvio
