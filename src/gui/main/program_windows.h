#pragma once

#include "gui/main/main_window.h"
#include "gui/platform/lazy_window.h"
#include "gui/platform/print_preview.h"
#include "gui/quickrecords/quick_records_window.h"
#include "gui/records/new_record_dialog.h"
#include "gui/records/records_window.h"
#include "gui/units/unit_selection_dialog.h"

#include <memory>

namespace tarvio::gui {

class Dialogs;

// The program's windows, alive until the end. The main window is made at once and owned here;
// the others are made when first used, as its Qt children deleted with it, so that the start
// builds only the first screen. Only the main window is shown; the others are shown modally when
// a command needs them. Building them runs nothing: Start runs the start-up sequence.
struct ProgramWindows {
    explicit ProgramWindows(Dialogs& dialogs);

    // The main window's start-up sequence. The new record dialog is filled from the settings it
    // loaded: here when it was made before, else when it is made.
    void Start();

    Dialogs& dialogs;

    std::unique_ptr<TMainF> mainF;
    LazyWindow<TNewRecordF> newRecordF;
    LazyWindow<TTiskF> tiskF;
    LazyWindow<TFUnitSel> fUnitSel;
    LazyWindow<TRecordsF> recordsF;
    LazyWindow<TformQuickRecords> formQuickRecords;

private:
    TNewRecordF* MakeNewRecordDialog();
    TRecordsF* MakeRecordsWindow();
    TformQuickRecords* MakeQuickRecordsWindow();
    void FillNewRecordDialog(TNewRecordF& dialog);

    bool started_ = false;
};

} // namespace tarvio::gui
