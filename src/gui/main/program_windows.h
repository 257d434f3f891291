#pragma once

#include "gui/main/main_window.h"
#include "gui/platform/print_preview.h"
#include "gui/quickrecords/quick_records_window.h"
#include "gui/records/new_record_dialog.h"
#include "gui/records/records_window.h"
#include "gui/units/unit_selection_dialog.h"

#include <memory>

namespace tarvio::gui {

class Dialogs;

// The program's windows, created in this order and alive until the end. The main window is
// owned here; the others are its Qt children, deleted with it. Only the main window is shown;
// the others are shown modally when a command needs them. Building them runs nothing: Start
// runs the start-up sequence.
struct ProgramWindows {
    explicit ProgramWindows(Dialogs& dialogs);

    // The main window's start-up sequence, then the new record dialog filled from the settings
    // it loaded.
    void Start();

    Dialogs& dialogs;

    std::unique_ptr<TMainF> mainF;
    TNewRecordF* newRecordF = nullptr;
    TTiskF* tiskF = nullptr;
    TFUnitSel* fUnitSel = nullptr;
    TRecordsF* recordsF = nullptr;
    TformQuickRecords* formQuickRecords = nullptr;
};

} // namespace tarvio::gui
