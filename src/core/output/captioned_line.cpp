#include "core/output/captioned_line.h"

#include "core/lang/translate.h"

namespace tarvio {

void CaptionedLine::Add(std::u16string_view caption, std::u16string_view value) {
    const std::u16string_view shown = Trimmed(value);
    if (shown.empty())
        return;
    if (!line_.empty())
        line_ += u" · ";
    line_ += TranslateColon(caption);
    line_ += shown;
}

} // namespace tarvio
