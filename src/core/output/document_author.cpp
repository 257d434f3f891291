/*
 * Joins the fixed program name and the version text.
 */
#include "core/output/document_author.h"

#include "core/documents/version.h"

namespace tarvio {

Text DocumentAuthor() {
    return u"Tarvio User Software " + VersionText();
}

} // namespace tarvio
