#pragma once

#include "core/output/export_file.h"

#include <functional>
#include <string_view>

class QAction;
class QDialog;
class QMenu;

namespace tarvio::gui {

class Dialogs;

// The names a window of records gives its File menu and the items of it.
struct RecordsFileMenuNames {
    const char* file;
    const char* records;
    // The line naming the records as designed, until the window's texts are applied.
    const char* recordsText;
    const char* exportLine;
    const char* exportXls;
    const char* exportHtm;
    const char* exportCsv;
    const char* pageSetup;
    const char* close;
};

// The File menu that the records and the quick records window share: a line naming the records,
// the window's own items for them, the exports under a line of their own (XLS, HTML, CSV and
// the other formats this build writes), the page set-up, and Exit under a line.
struct RecordsFileMenu {
    QMenu* file = nullptr;
    QAction* records = nullptr;
    QAction* exportXls = nullptr;
    QAction* exportHtm = nullptr;
    QAction* exportCsv = nullptr;
    QAction* pageSetup = nullptr;
    QAction* close = nullptr;
};

// Builds the menu into a menu bar of the window's layout; `recordItems` adds the window's own
// items under the records line. The other export formats run `exportTo`, guarded; Exit closes
// the window as Escape does. The window connects the other items to its commands.
RecordsFileMenu AddRecordsFileMenu(QDialog& window, Dialogs& dialogs,
                                   const RecordsFileMenuNames& names,
                                   const std::function<void(QMenu&)>& recordItems,
                                   const std::function<void(ExportFormat)>& exportTo);

// The menu's texts through the message lookup, the window's Open item given its caption (with an
// ellipsis) right after the menu's title; the window's other items are the window's.
void SetRecordsFileMenuTexts(const RecordsFileMenu& menu, QAction& open,
                             std::u16string_view openCaption);

} // namespace tarvio::gui
