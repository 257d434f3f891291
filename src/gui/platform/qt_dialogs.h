/*
 * Declares the dialogs over Qt's widgets behind the Dialogs interface, so code holding a Dialogs
 * reference can run with these or with scripted answers. The using lines keep the base's overloads
 * visible, which the overrides would otherwise hide.
 */
#pragma once

#include "gui/platform/dialogs.h"

namespace tarvio::gui {

// The dialogs as the user sees them: Qt's message boxes, file dialogs, printer and page set-up
// dialogs.
class QtDialogs : public Dialogs {
public:
    using Dialogs::Ask;
    using Dialogs::OpenFileName;
    using Dialogs::SaveFileName;

    void Message(QWidget* parent, const Text& text, const Text& caption) override;
    bool Ask(QWidget* parent, const Text& text, const Text& caption, Answer defaultAnswer) override;
    Answer AskOrCancel(QWidget* parent, const Text& text, const Text& caption) override;
    // An empty result means the user cancelled. The name comes back as Text, which the caller
    // turns into a path, while the save dialog returns a path directly.
    std::optional<Text> OpenFileName(QWidget* parent, const Text& filter,
                                     const Text& start) override;
    std::optional<std::filesystem::path> SaveFileName(QWidget* parent, const Text& filter,
                                                      const Text& defaultSuffix,
                                                      const Text& start) override;
    std::optional<Text> InputBox(QWidget* parent, const Text& caption, const Text& prompt,
                                 const Text& value) override;
    // The printer is taken by reference so that the choices can be left in it.
    bool PrinterSetup(QWidget* parent, QPrinter& printer) override;
    bool PageSetup(QWidget* parent, QPrinter& printer) override;
    bool RunModal(QDialog& dialog) override;
};

} // namespace tarvio::gui
