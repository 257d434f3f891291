/*
 * Builds the File menu shared by the windows of records and later fills in its translated texts.
 * Building creates the items in the order they appear and returns pointers to those that need a
 * text or a command afterwards. The text step works on that returned struct, so it can run only
 * once the menu is built.
 */
#include "gui/platform/records_file_menu.h"

#include "core/lang/translate.h"
#include "gui/platform/export_menu_items.h"
#include "gui/platform/named_actions.h"
#include "gui/platform/qt_text.h"

#include <QAction>
#include <QDialog>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

namespace tarvio::gui {

RecordsFileMenu AddRecordsFileMenu(QDialog& window, Dialogs& dialogs,
                                   const RecordsFileMenuNames& names,
                                   const std::function<void(QMenu&)>& recordItems,
                                   const std::function<void(ExportFormat)>& exportTo) {
    auto* bar = new QMenuBar(&window);
    bar->setObjectName("MainMenu1");
    // The window must have its layout by now, since the bar is hung on it.
    window.layout()->setMenuBar(bar);
    RecordsFileMenu menu;
    menu.file = new QMenu(bar);
    menu.file->setObjectName(names.file);
    bar->addMenu(menu.file);
    menu.records = MenuLine(menu.file, names.records, names.recordsText);
    // Called between the two heading lines, because items are appended: run later, the window's
    // own items would land under the exports.
    recordItems(*menu.file);
    MenuLine(menu.file, names.exportLine, "-------- Export --------");
    menu.exportXls = NamedAction(menu.file, names.exportXls);
    menu.exportHtm = NamedAction(menu.file, names.exportHtm);
    menu.exportCsv = NamedAction(menu.file, names.exportCsv);
    menu.file->addActions({menu.exportXls, menu.exportHtm, menu.exportCsv});
    menu.file->addSeparator();
    menu.pageSetup = NamedAction(menu.file, names.pageSetup);
    menu.file->addAction(menu.pageSetup);
    MenuLine(menu.file, "N1", "--------------------");
    menu.close = NamedAction(menu.file, names.close);
    menu.file->addAction(menu.close);

    AddExportItems(*menu.file, *menu.exportCsv, dialogs, window, exportTo);
    // reject is virtual, so a window that overrides it handles Exit the same way.
    QObject::connect(menu.close, &QAction::triggered, &window, &QDialog::reject);
    return menu;
}

void SetRecordsFileMenuTexts(const RecordsFileMenu& menu, QAction& open,
                             std::u16string_view openCaption) {
    // The lookup happens at each call, so running the function again replaces the texts with those
    // of the current language.
    const auto set = [](QAction* action, std::u16string_view text) {
        action->setText(ToQString(Translate(text)));
    };
    menu.file->setTitle(ToQString(Translate(u"File")));
    open.setText(ToQString(TranslateEllipsis(openCaption)));
    // The dashes stay outside the lookup, so the message to translate is the bare word.
    menu.records->setText(ToQString(u"--------- " + Translate(u"Records") + u" ---------"));
    set(menu.close, Translatable(u"Exit"));
    set(menu.exportXls, Translatable(u"Export to XLS"));
    set(menu.exportCsv, Translatable(u"Export to CSV"));
    set(menu.exportHtm, Translatable(u"Export to HTM"));
    menu.pageSetup->setText(ToQString(TranslateEllipsis(u"Page set-up")));
}

} // namespace tarvio::gui
