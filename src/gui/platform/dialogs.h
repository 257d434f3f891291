#pragma once

#include "core/common/text.h"

#include <filesystem>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

namespace tarvio::gui {

// Every message box, file dialog, input box, printer set-up and modal dialog a window shows goes
// through here, so tests can answer them. Texts arrive already looked up; the captions of the
// buttons are looked up here.
class Dialogs {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~Dialogs() = default;

    // A message with an OK button.
    virtual void Message(QWidget* parent, const Text& text, const Text& caption) = 0;
    // A question with Yes and No; true on Yes. Enter answers the default button: Yes, or No for
    // a question whose Yes destroys something (the default given).
    virtual bool Ask(QWidget* parent, const Text& text, const Text& caption,
                     Answer defaultAnswer) = 0;
    bool Ask(QWidget* parent, const Text& text, const Text& caption) {
        return Ask(parent, text, caption, Answer::Yes);
    }
    // A question with Yes, No and Cancel, Yes the default; Esc and the close box answer Cancel.
    virtual Answer AskOrCancel(QWidget* parent, const Text& text, const Text& caption) = 0;
    // The open dialog; nothing when cancelled. The filter reads "Name|*.x|Name|*.*". It starts
    // in the folder given, or in the folder of the file given; without one, in the user's
    // documents folder.
    virtual std::optional<Text> OpenFileName(QWidget* parent, const Text& filter,
                                             const Text& start) = 0;
    std::optional<Text> OpenFileName(QWidget* parent, const Text& filter) {
        return OpenFileName(parent, filter, {});
    }
    // The save dialog, which asks before overwriting and adds the suffix to a name without one.
    // It starts as the open dialog does, and offers the name of the file given. The name chosen
    // is the system's path of that file, whatever bytes or units it is spelt in.
    virtual std::optional<std::filesystem::path> SaveFileName(QWidget* parent, const Text& filter,
                                                              const Text& defaultSuffix,
                                                              const Text& start) = 0;
    std::optional<std::filesystem::path> SaveFileName(QWidget* parent, const Text& filter,
                                                      const Text& defaultSuffix) {
        return SaveFileName(parent, filter, defaultSuffix, {});
    }
    virtual std::optional<Text> InputBox(QWidget* parent, const Text& caption, const Text& prompt,
                                         const Text& value) = 0;
    // The system's print dialog, which offers every installed printer and printing into a PDF
    // file and leaves its choice in the printer; true when confirmed.
    virtual bool PrinterSetup(QWidget* parent, QPrinter& printer) = 0;
    // Shows one of the program's own dialogs modally; true when it closed with OK.
    virtual bool RunModal(QDialog& dialog) = 0;
};

} // namespace tarvio::gui
