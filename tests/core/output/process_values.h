#pragma once

#include "core/common/user_locale.h"
#include "core/units/flow.h"
#include "core/units/pressure.h"
#include "support/scoped_globals.h"

namespace tarvio::test {

// The units, the user's decimal separator and the language (English) one test works in; the
// previous ones come back when the test ends.
class ProcessValues {
public:
    explicit ProcessValues(PressureUnit pressure = kDefaultPressureUnit,
                           FlowUnit flow = kDefaultFlowUnit, char16_t separator = u'.')
        : pressure_(pressure), flow_(flow), locale_(WithSeparator(separator)), catalogue_(0) {}

private:
    static UserLocale WithSeparator(char16_t separator) {
        UserLocale locale;
        locale.decimalSeparator = separator;
        return locale;
    }

    ScopedPressureUnit pressure_;
    ScopedFlowUnit flow_;
    ScopedLocale locale_;
    ScopedMessageCatalogue catalogue_;
};

} // namespace tarvio::test
