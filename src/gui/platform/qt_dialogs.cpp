/*
 * Puts the program's messages, questions and file choices to the user through Qt's dialogs, and
 * converts texts, filters and paths on the way in and out. Messages and questions share ShowBox.
 * Both file dialogs take the same path: filter, StartAt, then ChosenFile, with the accept mode set
 * beforehand because StartAt reads it. Each call waits until its dialog is closed, and a cancelled
 * file or input dialog gives an empty optional.
 */
#include "gui/platform/qt_dialogs.h"

#include "core/lang/translate.h"
#include "gui/platform/qt_text.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QStringList>
#include <utility>

namespace tarvio::gui {

namespace {

// "Project files|*.proj|All Files|*.*" becomes Qt's "Project files (*.proj);;All Files (*)".
QString QtFilter(const Text& filter) {
    const QStringList parts = ToQString(filter).split('|');
    QStringList entries;
    // A caption and its patterns take two parts, so a last caption without patterns is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = parts[i + 1] == "*.*" ? QString("*") : parts[i + 1];
        // Patterns are parted by semicolons in the program and by spaces in Qt: *.htm;*.html
        // becomes (*.htm *.html).
        entries << parts[i] + " (" + QString(patterns).replace(';', ' ') + ")";
    }
    return entries.join(";;");
}

// A message box wide enough to show its caption whole in the title bar, whose buttons take
// room of their own; a question's buttons carry their looked-up captions.
int ShowBox(QWidget* parent, QMessageBox::Icon icon, const Text& text, const Text& caption,
            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, ToQString(caption), ToQString(text), buttons, parent);
    for (const auto& [button, source] :
         {std::pair{QMessageBox::Yes, u"Yes"}, std::pair{QMessageBox::No, u"No"},
          std::pair{QMessageBox::Cancel, u"Cancel"}})
        if (QAbstractButton* shown = box.button(button))
            shown->setText(ToQString(Translate(source)));
    box.setDefaultButton(defaultButton);
    // Esc and closing the box then count as Cancel.
    if (buttons.testFlag(QMessageBox::Cancel))
        box.setEscapeButton(QMessageBox::Cancel);
    constexpr int kTitleBarButtons = 140;
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + kTitleBarButtons;
    // A message box takes its size from its own layout, so a spacer without height, in a new last
    // row across all columns, is what widens it: a caption of 200 pixels asks for 340.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box.exec();
}

// The folder given, or the folder of the file given (whose name the save dialog offers); the
// user's documents folder without either.
void StartAt(QFileDialog& dialog, const Text& start) {
    if (start.empty()) {
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The system can name a documents folder that does not exist; the home folder is used
        // then.
        dialog.setDirectory(QDir(documents).exists() ? documents : QDir::homePath());
        return;
    }
    const QFileInfo info(ToQString(start));
    if (info.isDir()) {
        dialog.setDirectory(info.absoluteFilePath());
        return;
    }
    // What is not an existing folder is taken as a file's path, and the file need not exist: for
    // /data/out/list.csv the dialog opens in /data/out, and when saving offers list.csv.
    dialog.setDirectory(info.absolutePath());
    if (dialog.acceptMode() == QFileDialog::AcceptSave)
        dialog.selectFile(info.fileName());
}

std::optional<QString> ChosenFile(QFileDialog& dialog) {
    // An accepted dialog without a selection counts as no choice, which also ensures that
    // constFirst has an element to give.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

// The file as the system spells its name: in the encoding Qt took the folder's names from, so
// that a name listed in the dialog names that same file.
std::filesystem::path SystemPath(const QString& name) {
#ifdef _WIN32
    return std::filesystem::path(name.toStdWString());
#else
    // A path outside Windows keeps the bytes it is given, so the name goes through this one
    // conversion only.
    const QByteArray bytes = QFile::encodeName(name);
    return std::filesystem::path(std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
#endif
}

} // namespace

void QtDialogs::Message(QWidget* parent, const Text& text, const Text& caption) {
    ShowBox(parent, QMessageBox::Warning, text, caption, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtDialogs::Ask(QWidget* parent, const Text& text, const Text& caption, Answer defaultAnswer) {
    // Every default answer but No selects Yes.
    const auto defaultButton = defaultAnswer == Answer::No ? QMessageBox::No : QMessageBox::Yes;
    // Only the Yes button gives true; leaving the box in another way counts as No.
    return ShowBox(parent, QMessageBox::Question, text, caption, QMessageBox::Yes | QMessageBox::No,
                   defaultButton) == QMessageBox::Yes;
}

Dialogs::Answer QtDialogs::AskOrCancel(QWidget* parent, const Text& text, const Text& caption) {
    switch (ShowBox(parent, QMessageBox::Question, text, caption,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Covers Cancel as well as Esc and closing the box, which ShowBox ties to Cancel.
    default:
        return Answer::Cancel;
    }
}

std::optional<Text> QtDialogs::OpenFileName(QWidget* parent, const Text& filter,
                                            const Text& start) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QtFilter(filter));
    StartAt(dialog, start);
    const std::optional<QString> chosen = ChosenFile(dialog);
    return chosen ? std::optional<Text>(FromQString(*chosen)) : std::nullopt;
}

std::optional<std::filesystem::path> QtDialogs::SaveFileName(QWidget* parent, const Text& filter,
                                                             const Text& defaultSuffix,
                                                             const Text& start) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Lets the user type the name of a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QtFilter(filter));
    // Added by Qt to a name typed without a suffix: with csv, "report" becomes report.csv.
    dialog.setDefaultSuffix(ToQString(defaultSuffix));
    StartAt(dialog, start);
    const std::optional<QString> chosen = ChosenFile(dialog);
    return chosen ? std::optional(SystemPath(*chosen)) : std::nullopt;
}

std::optional<Text> QtDialogs::InputBox(QWidget* parent, const Text& caption, const Text& prompt,
                                        const Text& value) {
    // Tells an empty text that was confirmed, which is returned, from a cancelled box, which gives
    // nothing.
    bool ok = false;
    const QString typed = QInputDialog::getText(parent, ToQString(caption), ToQString(prompt),
                                                QLineEdit::Normal, ToQString(value), &ok);
    if (!ok)
        return std::nullopt;
    return FromQString(typed);
}

bool QtDialogs::PrinterSetup(QWidget* parent, QPrinter& printer) {
    // The dialog works on the caller's printer, which takes over the choices once they are
    // accepted.
    QPrintDialog dialog(&printer, parent);
    // A report prints whole: the choice is the printer (or a PDF file), its paper and copies.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}

// The dialog stays the caller's, who can read its controls afterwards; any end other than
// acceptance gives false.
bool QtDialogs::RunModal(QDialog& dialog) {
    return dialog.exec() == QDialog::Accepted;
}

} // namespace tarvio::gui
