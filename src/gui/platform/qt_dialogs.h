#pragma once

#include "gui/platform/dialogs.h"

namespace tarvio::gui {

// The dialogs as the user sees them: Qt's message boxes, file dialogs and printer dialog.
class QtDialogs : public Dialogs {
public:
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
