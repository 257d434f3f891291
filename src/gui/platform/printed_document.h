#pragma once

#include "core/common/text.h"

#include <functional>

class QPrinter;

namespace tarvio::gui {

// Runs `print` on the printer as the document of that title (DocumentTitle): the printer takes
// the title and the program as the document's author, and when it writes a PDF file, that file's
// document information names the title, the author and the creation date once `print` has
// succeeded. The result is `print`'s; an error it raises passes on.
bool PrintAsDocument(QPrinter& printer, const Text& title, const std::function<bool()>& print);

} // namespace tarvio::gui
