/*
 * Builds a line of captioned values piece by piece, leaving out those without a value.
 */
#include "core/output/captioned_line.h"

#include "core/lang/translate.h"

namespace tarvio {

void CaptionedLine::Add(std::u16string_view caption, std::u16string_view value) {
    const std::u16string_view shown = Trimmed(value);
    if (shown.empty())
        return;
    // The separator goes before a piece, not after it, so a skipped value leaves none dangling.
    if (!line_.empty())
        line_ += u" · ";
    line_ += TranslateColon(caption);
    line_ += shown;
}

void CaptionedLine::AddPeriod(std::u16string_view fromDate, std::u16string_view fromTime,
                              std::u16string_view toDate, std::u16string_view toTime) {
    const auto at = [](std::u16string_view date, std::u16string_view time) {
        // Copied into a Text because the joined string is a temporary that ends with this
        // statement.
        return Text(Trimmed(Text(date) + u" " + Text(time)));
    };
    const Text from = at(fromDate, fromTime);
    const Text to = at(toDate, toTime);
    if (!from.empty() || !to.empty())
        Add(Translatable(u"Period"), from == to ? from : from + u" – " + to);
}

} // namespace tarvio
