#include "core/records/chart_title.h"

#include "core/common/text.h"

namespace tarvio {

Text ChartTitle(std::u16string_view place) {
    Text title(place);
    // A place of blanks only keeps them all for the pass below.
    if (const auto kept = TrimmedEnd(title); !kept.empty())
        title.resize(kept.size());
    // One pass from the left that steps on after every test, whether it removed a blank or not.
    for (size_t i = 0; i + 1 < title.size(); ++i) {
        if (title[i] == u' ' && title[i + 1] == u' ')
            title.erase(i, 1);
    }
    return title;
}

} // namespace tarvio
