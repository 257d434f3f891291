#pragma once

#include "core/common/user_locale.h"

namespace tarvio::gui {

// The user's number and date settings as the system gives them, the year always in four digits.
UserLocale SystemUserLocale();

} // namespace tarvio::gui
