#pragma once

#include "core/common/text.h"

namespace tarvio {

// The user's number and date settings. The window fills it from the system locale at start;
// the command line from the C library's locale; tests set it explicitly.
struct UserLocale {
    char16_t decimalSeparator = u'.';
    Text shortDateFormat = u"dd.MM.yyyy";
    char16_t dateSeparator = u'.';
    char16_t timeSeparator = u':';
};

const UserLocale& CurrentLocale();
void SetCurrentLocale(const UserLocale& locale);

} // namespace tarvio
