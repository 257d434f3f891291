/*
 * Puts errors into words for the user and shows them through Dialogs. Guarded wraps a command for
 * later, RunGuarded runs it and catches what it throws, and ShowCurrentError shows that exception.
 */
#include "gui/platform/error_display.h"

#include "core/common/error.h"
#include "core/common/number.h"
#include "core/lang/translate.h"
#include "gui/platform/dialogs.h"

#include <exception>

namespace tarvio::gui {

namespace {

// Throws the exception being handled again to learn its type, so it may be called only from within
// a catch block; elsewhere the bare throw ends the program.
Text CurrentErrorText() {
    try {
        throw;
    } catch (const Error& error) {
        return ErrorText(error);
    } catch (...) {
        // Not the program's own: its text is not written for the user.
        return Translate(u"Unexpected error");
    }
}

} // namespace

Text ErrorText(const Error& error) {
    Text text = Translate(error.Message());
    if (const auto& place = error.Place()) {
        text += u"\n" + place->file + u"\n" + Translate(u"Line") + u" " + FormatInt(place->line);
        if (!place->element.empty())
            text += u": <" + place->element + u">";
    }
    return text;
}

void ShowCurrentError(Dialogs& dialogs, QWidget* parent) {
    try {
        const Text text = CurrentErrorText();
        dialogs.Message(parent, text, Translate(u"Error"));
    } catch (...) {
        // Showing an error must never raise one in its turn; nothing else is left to try.
    }
}

void ShowFileError(Dialogs& dialogs, QWidget* parent, const Text& path,
                   std::u16string_view message) {
    dialogs.Message(parent, Translate(message) + u"\n" + path, Translate(u"Error"));
}

void ShowError(Dialogs& dialogs, QWidget* parent, const Error& error) {
    dialogs.Message(parent, ErrorText(error), Translate(u"Error"));
}

// An error with a place already names its file in the text; one without gets the path added.
void ShowFileError(Dialogs& dialogs, QWidget* parent, const Text& path, const Error& error) {
    if (error.Place())
        ShowError(dialogs, parent, error);
    else
        ShowFileError(dialogs, parent, path, error.Message());
}

// Nothing may escape from here, as Qt does not support exceptions passing through its signal
// handling.
void RunGuarded(Dialogs& dialogs, QWidget* parent, const std::function<void()>& command) {
    try {
        command();
    } catch (...) {
        ShowCurrentError(dialogs, parent);
    }
}

// The dialogs and the parent are only referred to and must outlive the function returned, while
// the command is moved into it.
std::function<void()> Guarded(Dialogs& dialogs, QWidget* parent, std::function<void()> command) {
    return
        [&dialogs, parent, command = std::move(command)] { RunGuarded(dialogs, parent, command); };
}

} // namespace tarvio::gui
