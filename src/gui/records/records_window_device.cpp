// The records window's commands that go through the link to the instrument: a new recording
// and a read of its memory, from here or from the main window, and the question whether the
// window may close.
#include "core/records/record_header.h"
#include "core/valves/process_valves.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/qt_text.h"
#include "gui/records/records_window.h"

#include <QStatusBar>

namespace tarvio::gui {

namespace {

// What the main window's record sequences do: its status line and this window shown.
class FromMainWindow final : public MainWindowSide {
public:
    FromMainWindow(QStatusBar& mainStatus, Dialogs& dialogs, TRecordsF& records)
        : mainStatus_(mainStatus), dialogs_(dialogs), records_(records) {}

    void ClearStatus() override { mainStatus_.clearMessage(); }
    void ShowRecordsWindow() override { dialogs_.RunModal(records_); }

private:
    QStatusBar& mainStatus_;
    Dialogs& dialogs_;
    TRecordsF& records_;
};

} // namespace

void TRecordsF::UseDeviceLink(std::unique_ptr<DeviceLink> link) {
    link_ = std::move(link);
}

void TRecordsF::NewRecordFromMain(QStatusBar& mainStatus, const Settings& settings) {
    settings_ = settings;
    FromMainWindow main(mainStatus, dialogs_, *this);
    tarvio::NewRecordFromMain(*link_, RecordHeader, main);
}

void TRecordsF::ReadRecordFromMain(QStatusBar& mainStatus, const Settings& settings) {
    settings_ = settings;
    FromMainWindow main(mainStatus, dialogs_, *this);
    DeviceRead read = ReadFromDevice();
    tarvio::ReadRecordFromMain(read, main);
}

void TRecordsF::actNewRecordExecute() {
    // A recording is set up from the main window; here the command has nothing to do.
}

bool TRecordsF::actReadRecordExecute() {
    DeviceRead read = ReadFromDevice();
    return ReadRecordFromDevice(read);
}

DeviceRead TRecordsF::ReadFromDevice() {
    return {*link_, *this, RecordHeader, image_, record_, CurrentValve};
}

bool TRecordsF::CmCloseQuerry() {
    return link_->LinkReady();
}

void TRecordsF::done(int result) {
    if (CmCloseQuerry())
        QDialog::done(result);
}

void TRecordsF::ShowStatus(const Text& text) {
    StatusText(text);
}

void TRecordsF::ShowRecord() {
    FillRecordsWindow();
}

} // namespace tarvio::gui
