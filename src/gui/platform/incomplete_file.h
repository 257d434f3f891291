#pragma once

#include "core/common/text.h"
#include "core/documents/document_read.h"

#include <functional>
#include <optional>

class QWidget;

namespace tarvio::gui {

class Dialogs;

// How a window's Open reads a file: `read` reads it, refusing or taking a file that ends before
// its end. Such a file is refused first; when the user agrees to open what it holds (No is the
// default), it is read again and taken. Gives what the last read gave; nothing when the user
// declined, and then nothing changed.
std::optional<DocumentRead>
ReadAskingForIncomplete(Dialogs& dialogs, QWidget* parent, const Text& path,
                        const std::function<DocumentRead(IncompleteFile)>& read);

} // namespace tarvio::gui
