#include "gui/platform/qt_dialogs.h"

#include "gui/platform/qt_text.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

namespace tarvio::gui {

namespace {

// "Project files|*.proj|All Files|*.*" becomes Qt's "Project files (*.proj);;All Files (*)".
QString QtFilter(const Text& filter) {
    const QStringList parts = ToQString(filter).split('|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = parts[i + 1] == "*.*" ? QString("*") : parts[i + 1];
        entries << parts[i] + " (" + QString(patterns).replace(';', ' ') + ")";
    }
    return entries.join(";;");
}

std::optional<Text> ChosenFile(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return FromQString(dialog.selectedFiles().constFirst());
}

} // namespace

void QtDialogs::Message(QWidget* parent, const Text& text, const Text& caption) {
    QMessageBox::warning(parent, ToQString(caption), ToQString(text), QMessageBox::Ok);
}

bool QtDialogs::Ask(QWidget* parent, const Text& text, const Text& caption) {
    return QMessageBox::question(parent, ToQString(caption), ToQString(text),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

std::optional<Text> QtDialogs::OpenFileName(QWidget* parent, const Text& filter) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QtFilter(filter));
    return ChosenFile(dialog);
}

std::optional<Text> QtDialogs::SaveFileName(QWidget* parent, const Text& filter,
                                            const Text& defaultSuffix) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QtFilter(filter));
    dialog.setDefaultSuffix(ToQString(defaultSuffix));
    return ChosenFile(dialog);
}

std::optional<Text> QtDialogs::InputBox(QWidget* parent, const Text& caption, const Text& prompt,
                                        const Text& value) {
    bool ok = false;
    const QString typed = QInputDialog::getText(parent, ToQString(caption), ToQString(prompt),
                                                QLineEdit::Normal, ToQString(value), &ok);
    if (!ok)
        return std::nullopt;
    return FromQString(typed);
}

bool QtDialogs::PrinterSetup(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool QtDialogs::RunModal(QDialog& dialog) {
    return dialog.exec() == QDialog::Accepted;
}

} // namespace tarvio::gui
