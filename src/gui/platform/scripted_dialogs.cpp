/*
 * Plays the user from queues filled beforehand and logs the calls for later inspection. A call
 * records its arguments and takes the front entry of its queue, falling back to a refusal when
 * that is empty. Both kinds of question share one queue, as do the open and save dialogs, so
 * entries must stand in the order in which the program will ask.
 */
#include "gui/platform/scripted_dialogs.h"

#include "gui/platform/qt_text.h"

#include <QDialog>
#include <QPrinter>

namespace tarvio::gui {

namespace {

template <class T> T Next(std::deque<T>& queue, T fallback) {
    if (queue.empty())
        return fallback;
    // Moved out before the pop, which destroys the front element.
    T next = std::move(queue.front());
    queue.pop_front();
    return next;
}

} // namespace

std::vector<ScriptedDialogs::Call> ScriptedDialogs::CallsOf(Kind kind) const {
    std::vector<Call> found;
    for (const Call& call : calls)
        if (call.kind == kind)
            found.push_back(call);
    // These are copies, so they stay valid while later calls extend the log.
    return found;
}

void ScriptedDialogs::Message(QWidget*, const Text& text, const Text& caption) {
    calls.push_back({Kind::Message, text, caption});
}

bool ScriptedDialogs::Ask(QWidget*, const Text& text, const Text& caption, Answer defaultAnswer) {
    calls.push_back(
        {.kind = Kind::Question, .text = text, .caption = caption, .defaultAnswer = defaultAnswer});
    // The default answer is recorded but does not choose the reply: an empty queue means No even
    // where the default is Yes.
    return Next(answers, Reply(false)).answer == Answer::Yes;
}

Dialogs::Answer ScriptedDialogs::AskOrCancel(QWidget*, const Text& text, const Text& caption) {
    calls.push_back({.kind = Kind::Question, .text = text, .caption = caption, .withCancel = true});
    return Next(answers, Reply(false)).answer;
}

std::optional<Text> ScriptedDialogs::OpenFileName(QWidget*, const Text& filter, const Text& start) {
    calls.push_back({.kind = Kind::Open, .caption = filter, .start = start});
    // An empty optional in the queue cancels this one dialog and leaves the later names for the
    // next ones.
    const auto chosen = Next(fileNames, std::optional<std::filesystem::path>{});
    return chosen ? std::optional<Text>(FromPath(*chosen)) : std::nullopt;
}

std::optional<std::filesystem::path> ScriptedDialogs::SaveFileName(QWidget*, const Text& filter,
                                                                   const Text& defaultSuffix,
                                                                   const Text& start) {
    calls.push_back({.kind = Kind::Save, .text = defaultSuffix, .caption = filter, .start = start});
    return Next(fileNames, std::optional<std::filesystem::path>{});
}

std::optional<Text> ScriptedDialogs::InputBox(QWidget*, const Text& caption, const Text& prompt,
                                              const Text&) {
    calls.push_back({Kind::Input, prompt, caption});
    return Next(inputs, std::optional<Text>{});
}

bool ScriptedDialogs::PrinterSetup(QWidget*, QPrinter& printer) {
    const bool confirmed = Next(printerSetups, false);
    // A file is taken only for a confirmed set-up. With set-ups {false, true} and one file queued,
    // the first call leaves the file alone and the second prints into it.
    const std::optional<Text> file =
        confirmed ? Next(printFiles, std::optional<Text>{}) : std::nullopt;
    if (file) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(ToQString(*file));
    }
    // Recorded last, because the entry holds the file just taken.
    calls.push_back({Kind::PrinterSetup, file.value_or(Text{}), {}});
    return confirmed;
}

bool ScriptedDialogs::PageSetup(QWidget*, QPrinter& printer) {
    calls.push_back({Kind::PageSetup, {}, {}});
    // Must precede the change below, or the log would hold the chosen layout instead of the one
    // the dialog opened with.
    pageSetupsShown.push_back(printer.pageLayout());
    const std::optional<QPageLayout> chosen = Next(pageLayouts, std::optional<QPageLayout>{});
    if (chosen)
        printer.setPageLayout(*chosen);
    return chosen.has_value();
}

bool ScriptedDialogs::RunModal(QDialog& dialog) {
    calls.push_back({Kind::Modal, {}, {}});
    dialog.show();
    // Taken off the queue before it runs, so a dialog opened from within it gets the next entry.
    const auto act = Next(modals, std::function<bool(QDialog&)>{});
    // An empty function would throw when called, so it is tested first and counts as a rejection.
    const bool accepted = act && act(dialog);
    // Closes the dialog and sets its result, even if the action has already closed it.
    dialog.done(accepted ? QDialog::Accepted : QDialog::Rejected);
    return accepted;
}

} // namespace tarvio::gui
