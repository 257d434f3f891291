/*
 * Walks the table of export formats once, when a menu is built, and adds an item for each
 * available format the window has no item of its own for. From then on an item depends on `last`
 * alone: the changed signal of that action refreshes its text and state. Choosing the item passes
 * its format to the caller's function.
 */
#include "gui/platform/export_menu_items.h"

#include "core/lang/translate.h"
#include "core/output/export_formats.h"
#include "gui/platform/error_display.h"
#include "gui/platform/qt_text.h"

#include <QAction>
#include <QMenu>
#include <cctype>
#include <string>

namespace tarvio::gui {

namespace {

// The formats every window has items of its own for, with the names its tests know.
bool HasItemsOfItsOwn(ExportFormat format) {
    return format == ExportFormat::Xls || format == ExportFormat::Html ||
           format == ExportFormat::Csv;
}

// "menuitemExport" and the word of --format, each part of it capitalised: csv-utf8 → CsvUtf8.
QString ItemName(std::string_view word) {
    std::string name = "menuitemExport";
    bool capital = true;
    for (const char c : word) {
        if (c == '-') {
            capital = true;
            continue;
        }
        // toupper takes only values of unsigned char (or EOF), hence the inner cast of a char that
        // may be signed.
        name += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        capital = false;
    }
    return QString::fromStdString(name);
}

} // namespace

void AddExportItems(QMenu& menu, QAction& last, Dialogs& dialogs, QWidget& window,
                    const std::function<void(ExportFormat)>& exportTo) {
    const QList<QAction*> items = menu.actions();
    const qsizetype at = items.indexOf(&last);
    // Found once, before anything is inserted: putting every new item before this same action
    // keeps the table's order. It is null when `last` ends the menu or is not in it, and
    // insertAction then appends.
    QAction* before = at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr;
    for (const ExportFormatRow& row : ExportFormats()) {
        if (HasItemsOfItsOwn(row.format) || !row.available())
            continue;
        auto* item = new QAction(&menu);
        item->setObjectName(ItemName(row.name));
        menu.insertAction(before, item);
        const auto follow = [item, &last, caption = row.caption] {
            item->setText(ToQString(Translate(caption)));
            item->setEnabled(last.isEnabled());
            item->setVisible(last.isVisible());
        };
        follow();
        // The item is the context of the connection, so the connection ends with the item and the
        // lambda is not run on a deleted one.
        QObject::connect(&last, &QAction::changed, item, follow);
        QObject::connect(
            item, &QAction::triggered, &window,
            Guarded(dialogs, &window, [exportTo, format = row.format] { exportTo(format); }));
    }
}

} // namespace tarvio::gui
