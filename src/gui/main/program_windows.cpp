#include "gui/main/program_windows.h"

namespace tarvio::gui {

ProgramWindows::ProgramWindows(Dialogs& dialogs)
    : mainF(dialogs), newRecordF(&mainF), tiskF(&mainF), fUnitSel(&mainF), recordsF(&mainF),
      formQuickRecords(&mainF) {
    mainF.AttachUnitDialog(&fUnitSel);
}

} // namespace tarvio::gui
