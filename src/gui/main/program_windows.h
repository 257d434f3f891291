#pragma once

#include "gui/main/main_window.h"
#include "gui/output/print_preview.h"
#include "gui/quickrecords/quick_records_window.h"
#include "gui/records/new_record_dialog.h"
#include "gui/records/records_window.h"
#include "gui/units/unit_selection_dialog.h"

namespace tarvio::gui {

class Dialogs;

// The program's windows, created in this order at start (the main window's creation runs the
// start-up sequence) and alive until the end. Only the main window is shown; the others are
// shown modally when a command needs them.
struct ProgramWindows {
    explicit ProgramWindows(Dialogs& dialogs);

    TMainF mainF;
    TNewRecordF newRecordF;
    TTiskF tiskF;
    TFUnitSel fUnitSel;
    TRecordsF recordsF;
    TformQuickRecords formQuickRecords;
};

} // namespace tarvio::gui
