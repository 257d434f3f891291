#pragma once

#include "core/common/user_locale.h"

class QLocale;

namespace tarvio::gui {

// The user's number and date settings as the system gives them, the year always in four digits
// and the short date form a numeric one.
UserLocale SystemUserLocale();
// The same of the locale given.
UserLocale UserLocaleOf(const QLocale& locale);

} // namespace tarvio::gui
