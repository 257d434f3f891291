#pragma once

#include "gui/platform/dialogs.h"

#include <deque>
#include <functional>
#include <vector>

namespace tarvio::gui {

// The dialogs of a test: every call is recorded, and each answer comes from the queue the test
// filled beforehand. An empty queue answers No, or cancels.
class ScriptedDialogs : public Dialogs {
public:
    enum class Kind { Message, Question, Open, Save, Input, PrinterSetup, Modal };
    struct Call {
        Kind kind;
        Text text;    // message or prompt; the default suffix of a save dialog; the PDF file
                      // a confirmed printer set-up chose
        Text caption; // caption; the filter of a file dialog
    };

    std::deque<bool> answers;
    std::deque<std::optional<Text>> fileNames;
    std::deque<std::optional<Text>> inputs;
    std::deque<bool> printerSetups;
    // For each confirmed printer set-up, the PDF file the user chose to print into; nothing (or
    // an empty queue) keeps the printer as it was.
    std::deque<std::optional<Text>> printFiles;
    // Each acts on the shown dialog as the user would and gives its result (true for OK).
    std::deque<std::function<bool(QDialog&)>> modals;

    std::vector<Call> calls;

    // The calls of one kind, in order.
    std::vector<Call> CallsOf(Kind kind) const;

    void Message(QWidget* parent, const Text& text, const Text& caption) override;
    bool Ask(QWidget* parent, const Text& text, const Text& caption) override;
    std::optional<Text> OpenFileName(QWidget* parent, const Text& filter) override;
    std::optional<Text> SaveFileName(QWidget* parent, const Text& filter,
                                     const Text& defaultSuffix) override;
    std::optional<Text> InputBox(QWidget* parent, const Text& caption, const Text& prompt,
                                 const Text& value) override;
    bool PrinterSetup(QWidget* parent, QPrinter& printer) override;
    bool RunModal(QDialog& dialog) override;
};

} // namespace tarvio::gui
