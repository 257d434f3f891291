#include "gui/main/program_windows.h"

namespace tarvio::gui {

ProgramWindows::ProgramWindows(Dialogs& dialogs)
    : mainF(std::make_unique<TMainF>(dialogs)), newRecordF(new TNewRecordF(mainF.get())),
      tiskF(new TTiskF(mainF.get())), fUnitSel(new TFUnitSel(mainF.get())),
      recordsF(new TRecordsF(mainF.get())), formQuickRecords(new TformQuickRecords(mainF.get())) {
    mainF->AttachUnitDialog(fUnitSel);
    mainF->AttachPrintPreview(tiskF);
}

} // namespace tarvio::gui
