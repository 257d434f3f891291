/*
 * Builds the main window at once and hands it factories that make the other windows on first use,
 * each as a child that the main window then adopts. The new record dialog and the records window
 * share a record header and can be made in either order, so whichever comes second links the two.
 * Filling the new record dialog depends on the main window having started.
 */
#include "gui/main/program_windows.h"

#include "gui/platform/error_display.h"

namespace tarvio::gui {

// The factories capture this and use mainF when they run. mainF is declared ahead of the lazy
// windows, so it is built before them and destroyed after them.
ProgramWindows::ProgramWindows(Dialogs& programDialogs)
    : dialogs(programDialogs), mainF(std::make_unique<TMainF>(dialogs)),
      newRecordF([this] { return MakeNewRecordDialog(); }), tiskF([this] {
          auto* preview = new TTiskF(mainF.get());
          mainF->Adopt(*preview, nullptr);
          return preview;
      }),
      fUnitSel([this] {
          auto* dialog = new TFUnitSel(mainF.get());
          mainF->Adopt(*dialog, &WindowPlaces::units);
          return dialog;
      }),
      recordsF([this] { return MakeRecordsWindow(); }),
      formQuickRecords([this] { return MakeQuickRecordsWindow(); }) {
    mainF->Attach({.unitDialog = fUnitSel,
                   .records = recordsF,
                   .quickRecords = formQuickRecords,
                   .printPreview = tiskF,
                   .newRecordDialog = newRecordF});
}

// The flag is set after the main window's start-up returns. A dialog made during that call is left
// unfilled by its factory and is filled here; one made later is filled as it is made.
void ProgramWindows::Start() {
    mainF->Start();
    started_ = true;
    if (TNewRecordF* dialog = newRecordF.Made())
        FillNewRecordDialog(*dialog);
}

TNewRecordF* ProgramWindows::MakeNewRecordDialog() {
    auto* dialog = new TNewRecordF(dialogs, mainF.get());
    mainF->Adopt(*dialog, &WindowPlaces::newRecord);
    if (started_)
        FillNewRecordDialog(*dialog);
    // A records window made earlier has used its own header until now and switches to the
    // dialog's.
    if (TRecordsF* records = recordsF.Made())
        records->UseRecordHeader(dialog->RecordHeader());
    return dialog;
}

void ProgramWindows::FillNewRecordDialog(TNewRecordF& dialog) {
    RunGuarded(dialogs, mainF.get(),
               [this, &dialog] { dialog.FormCreate(mainF->CurrentSettings().records); });
}

TRecordsF* ProgramWindows::MakeRecordsWindow() {
    auto* records = new TRecordsF(dialogs, tiskF, mainF.get());
    mainF->Adopt(*records, &WindowPlaces::records);
    // A new record dialog not made yet has filled no header: the records window's own empty one
    // stands for it until it is made.
    if (const TNewRecordF* dialog = newRecordF.Made())
        records->UseRecordHeader(dialog->RecordHeader());
    // The page set-up chosen in a records window is the program's, as the main window keeps it.
    QObject::connect(records, &TRecordsF::pageSetupChosen, mainF.get(), &TMainF::TakePageSetupOf);
    return records;
}

TformQuickRecords* ProgramWindows::MakeQuickRecordsWindow() {
    auto* quick = new TformQuickRecords(dialogs, mainF.get());
    mainF->Adopt(*quick, &WindowPlaces::quickRecords);
    QObject::connect(quick, &TformQuickRecords::pageSetupChosen, mainF.get(),
                     &TMainF::TakePageSetupOf);
    return quick;
}

} // namespace tarvio::gui
