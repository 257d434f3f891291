#include "records/chart_title.h"

namespace tarvio {

Text ChartTitle(std::u16string_view place) {
    Text title(place);
    const size_t last = title.find_last_not_of(u' ');
    if (last != Text::npos)
        title.erase(last + 1);
    // One pass from the left that steps on after every test, whether it removed a blank or not.
    for (size_t i = 0; i + 1 < title.size(); ++i) {
        if (title[i] == u' ' && title[i + 1] == u' ')
            title.erase(i, 1);
    }
    return title;
}

} // namespace tarvio
