#pragma once

#include "common/text.h"

#include <optional>

class QDialog;
class QPrinter;
class QWidget;

namespace tarvio::gui {

// Every message box, file dialog, input box, printer set-up and modal dialog a window shows goes
// through here, so tests can answer them. Texts arrive already looked up.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A message with an OK button.
    virtual void Message(QWidget* parent, const Text& text, const Text& caption) = 0;
    // A question with Yes and No; true on Yes.
    virtual bool Ask(QWidget* parent, const Text& text, const Text& caption) = 0;
    // The open dialog; nothing when cancelled. The filter reads "Name|*.x|Name|*.*".
    virtual std::optional<Text> OpenFileName(QWidget* parent, const Text& filter) = 0;
    // The save dialog, which asks before overwriting and adds the suffix to a name without one.
    virtual std::optional<Text> SaveFileName(QWidget* parent, const Text& filter,
                                             const Text& defaultSuffix) = 0;
    virtual std::optional<Text> InputBox(QWidget* parent, const Text& caption, const Text& prompt,
                                         const Text& value) = 0;
    // The system's print dialog, which offers every installed printer and printing into a PDF
    // file and leaves its choice in the printer; true when confirmed.
    virtual bool PrinterSetup(QWidget* parent, QPrinter& printer) = 0;
    // Shows one of the program's own dialogs modally; true when it closed with OK.
    virtual bool RunModal(QDialog& dialog) = 0;
};

} // namespace tarvio::gui
