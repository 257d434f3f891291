#include "units/date_text.h"

namespace tarvio {

Text NormaliseDateText(std::u16string_view text) {
    return Text(text);
}

} // namespace tarvio
