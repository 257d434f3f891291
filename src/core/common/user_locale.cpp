/*
 * Holds one locale for the whole process; a reference from CurrentLocale sees later changes.
 */
#include "core/common/user_locale.h"

namespace tarvio {

namespace {
UserLocale& Current() {
    static UserLocale locale;
    return locale;
}
} // namespace

const UserLocale& CurrentLocale() {
    return Current();
}

void SetCurrentLocale(const UserLocale& locale) {
    Current() = locale;
}

} // namespace tarvio
