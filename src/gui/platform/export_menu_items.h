#pragma once

#include "core/output/export_file.h"

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace tarvio::gui {

class Dialogs;

// Puts into the menu, right after `last` (the last Export item a window builds of its own, for
// XLS, HTML and CSV), one item for every other format of the table of export formats that this
// build writes, in the table's order: named "menuitemExport" and the format's word
// (menuitemExportXlsx, menuitemExportCsvUtf8), showing its caption looked up again whenever
// `last` changes (the window's texts applied), enabled and visible as `last` is. Each item runs
// the export to its format, guarded as every command.
void AddExportItems(QMenu& menu, QAction& last, Dialogs& dialogs, QWidget& window,
                    const std::function<void(ExportFormat)>& exportTo);

} // namespace tarvio::gui
