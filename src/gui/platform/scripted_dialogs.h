#pragma once

#include "gui/platform/dialogs.h"

#include <QPageLayout>
#include <deque>
#include <functional>
#include <vector>

namespace tarvio::gui {

// The dialogs of a test: every call is recorded, and each answer comes from the queue the test
// filled beforehand. An empty queue answers No, or cancels.
class ScriptedDialogs : public Dialogs {
public:
    using Dialogs::Ask;
    using Dialogs::OpenFileName;
    using Dialogs::SaveFileName;

    enum class Kind { Message, Question, Open, Save, Input, PrinterSetup, PageSetup, Modal };
    struct Call {
        Kind kind = Kind::Message;
        Text text{};    // message or prompt; the default suffix of a save dialog; the PDF file
                        // a confirmed printer set-up chose
        Text caption{}; // caption; the filter of a file dialog
        // A question's default button, and whether it offers Cancel beside Yes and No.
        Answer defaultAnswer = Answer::Yes;
        bool withCancel = false;
        // Where a file dialog starts.
        Text start{};
    };
    // The answer to one question: true for Yes, false for No, or any Answer. Cancel answers a
    // question without a Cancel button No, as its close box does.
    struct Reply {
        // Not explicit: a test lists its answers as {true, false, Answer::Cancel}.
        Reply(bool yes) : answer(yes ? Answer::Yes : Answer::No) {}
        Reply(Answer given) : answer(given) {}
        Answer answer;
    };

    std::deque<Reply> answers;
    // The files chosen in the open and save dialogs, as paths of the system.
    std::deque<std::optional<std::filesystem::path>> fileNames;
    std::deque<std::optional<Text>> inputs;
    std::deque<bool> printerSetups;
    // For each confirmed printer set-up, the PDF file the user chose to print into; nothing (or
    // an empty queue) keeps the printer as it was.
    std::deque<std::optional<Text>> printFiles;
    // The page layouts the user chooses in the page set-up dialog, each left in the printer;
    // nothing (or an empty queue) cancels it. Each call records the layout the dialog opened with.
    std::deque<std::optional<QPageLayout>> pageLayouts;
    std::vector<QPageLayout> pageSetupsShown;
    // Each acts on the shown dialog as the user would and gives its result (true for OK).
    std::deque<std::function<bool(QDialog&)>> modals;

    std::vector<Call> calls;

    // The calls of one kind, in order.
    std::vector<Call> CallsOf(Kind kind) const;

    void Message(QWidget* parent, const Text& text, const Text& caption) override;
    bool Ask(QWidget* parent, const Text& text, const Text& caption, Answer defaultAnswer) override;
    Answer AskOrCancel(QWidget* parent, const Text& text, const Text& caption) override;
    std::optional<Text> OpenFileName(QWidget* parent, const Text& filter,
                                     const Text& start) override;
    std::optional<std::filesystem::path> SaveFileName(QWidget* parent, const Text& filter,
                                                      const Text& defaultSuffix,
                                                      const Text& start) override;
    std::optional<Text> InputBox(QWidget* parent, const Text& caption, const Text& prompt,
                                 const Text& value) override;
    bool PrinterSetup(QWidget* parent, QPrinter& printer) override;
    bool PageSetup(QWidget* parent, QPrinter& printer) override;
    bool RunModal(QDialog& dialog) override;
};

} // namespace tarvio::gui
