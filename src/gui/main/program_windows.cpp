#include "gui/main/program_windows.h"

#include "gui/platform/error_display.h"

namespace tarvio::gui {

ProgramWindows::ProgramWindows(Dialogs& programDialogs)
    : dialogs(programDialogs), mainF(std::make_unique<TMainF>(dialogs)),
      newRecordF(new TNewRecordF(dialogs, mainF.get())), tiskF(new TTiskF(mainF.get())),
      fUnitSel(new TFUnitSel(mainF.get())), recordsF(new TRecordsF(dialogs, tiskF, mainF.get())),
      formQuickRecords(new TformQuickRecords(dialogs, mainF.get())) {
    mainF->Attach({.unitDialog = fUnitSel,
                   .records = recordsF,
                   .quickRecords = formQuickRecords,
                   .printPreview = tiskF,
                   .newRecordDialog = newRecordF});
    recordsF->UseRecordHeader(newRecordF->RecordHeader());
    // The page set-up chosen in a records window is the program's, as the main window keeps it.
    QObject::connect(recordsF, &TRecordsF::pageSetupChosen, mainF.get(), &TMainF::TakePageSetupOf);
    QObject::connect(formQuickRecords, &TformQuickRecords::pageSetupChosen, mainF.get(),
                     &TMainF::TakePageSetupOf);
}

void ProgramWindows::Start() {
    mainF->Start();
    RunGuarded(dialogs, mainF.get(),
               [this] { newRecordF->FormCreate(mainF->CurrentSettings().records); });
}

} // namespace tarvio::gui
