#pragma once

#include "common/user_locale.h"
#include "lang/message_catalogue.h"
#include "units/flow.h"
#include "units/pressure.h"

namespace tarvio::test {

// The units, the user's decimal separator and the language one test works in; the previous
// ones come back when the test ends.
class ProcessValues {
public:
    explicit ProcessValues(PressureUnit pressure = kDefaultPressureUnit,
                           FlowUnit flow = kDefaultFlowUnit, char16_t separator = u'.')
        : pressure_(CurrentPressure), flow_(CurrentFlow), locale_(CurrentLocale()),
          language_(CurrentLanguage()) {
        CurrentPressure.unit = pressure;
        CurrentFlow.unit = flow;
        UserLocale locale;
        locale.decimalSeparator = separator;
        SetCurrentLocale(locale);
        SetCurrentLanguage(0);
    }
    ~ProcessValues() {
        CurrentPressure = pressure_;
        CurrentFlow = flow_;
        SetCurrentLocale(locale_);
        SetCurrentLanguage(language_);
    }
    ProcessValues(const ProcessValues&) = delete;
    ProcessValues& operator=(const ProcessValues&) = delete;

private:
    PressureValue pressure_;
    FlowValue flow_;
    UserLocale locale_;
    int language_;
};

} // namespace tarvio::test
