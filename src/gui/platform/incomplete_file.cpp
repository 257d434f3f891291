/*
 * Reads a file strictly first and reads it again leniently only when the user agrees.
 */
#include "gui/platform/incomplete_file.h"

#include "core/lang/translate.h"
#include "gui/platform/dialogs.h"

namespace tarvio::gui {

std::optional<DocumentRead>
ReadAskingForIncomplete(Dialogs& dialogs, QWidget* parent, const Text& path,
                        const std::function<DocumentRead(IncompleteFile)>& read) {
    const DocumentRead refused = read(IncompleteFile::Refuse);
    // Success and every failure other than Incomplete go back without a question.
    if (refused != DocumentRead::Incomplete)
        return refused;
    const Text question = Translate(u"The file ends before its end") + u": " + path + u". " +
                          Translate(u"Open what it holds?");
    if (!dialogs.Ask(parent, question, Translate(u"Open"), Dialogs::Answer::No))
        return std::nullopt;
    // The function runs a second time here, so it must start the file afresh.
    return read(IncompleteFile::Take);
}

} // namespace tarvio::gui
