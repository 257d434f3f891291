#pragma once

#include "core/common/text.h"

#include <functional>
#include <string_view>

class QWidget;

namespace tarvio {
class Error;
}

namespace tarvio::gui {

class Dialogs;

// The application's error display: shows the error being handled in a message box with the
// looked-up caption "Error" and the text of a system error as ErrorText gives it, or the
// looked-up "Unexpected error" for any other. Call it only inside a catch block.
void ShowCurrentError(Dialogs& dialogs, QWidget* parent);

// The looked-up text of a system error; for an error of a document's content, the document's
// file on a second line and "Line N: <ELEMENT>" on a third.
Text ErrorText(const Error& error);
// Shows the error's text in a message box with the looked-up caption "Error".
void ShowError(Dialogs& dialogs, QWidget* parent, const Error& error);

// The message (looked up here) about a file that cannot be opened, read or written, with the
// file's path on a second line.
void ShowFileError(Dialogs& dialogs, QWidget* parent, const Text& path,
                   std::u16string_view message = u"Error - cannot open file");
// The error that reading the file raised: with the place of the document's content it names,
// else with the file's path on a second line.
void ShowFileError(Dialogs& dialogs, QWidget* parent, const Text& path, const Error& error);

// Runs a command; an error it raises stops it and is shown, and never crosses a Qt event.
void RunGuarded(Dialogs& dialogs, QWidget* parent, const std::function<void()>& command);

// A slot for connect() that runs the command guarded.
std::function<void()> Guarded(Dialogs& dialogs, QWidget* parent, std::function<void()> command);

} // namespace tarvio::gui
