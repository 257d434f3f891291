/*
 * Joins the three version macros with dots: 2, 0 and 5 give "2.0.5".
 */
#include "core/documents/version.h"

#include "core/common/number.h"

namespace tarvio {

Text VersionText() {
    return FormatInt(TARVIO_VERSION_MAJOR) + u"." + FormatInt(TARVIO_VERSION_MINOR) + u"." +
           FormatInt(TARVIO_VERSION_PATCH);
}

} // namespace tarvio
