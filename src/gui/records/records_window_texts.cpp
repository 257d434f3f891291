// The records window's texts, through the message lookup, set each time the window is shown or
// becomes active.
#include "core/lang/message_catalogue.h"
#include "core/lang/translate.h"
#include "gui/platform/qt_text.h"
#include "gui/records/records_window.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

namespace tarvio::gui {

void TRecordsF::ApplyTexts() {
    LoadTranslationTable();
    const auto set = [](QAction* action, std::u16string_view text) {
        action->setText(ToQString(Translate(text)));
    };
    mFile_->setTitle(ToQString(Translate(u"File")));
    mOpen_->setText(ToQString(TranslateEllipsis(u"Open")));
    mRecords_->setText(ToQString(u"--------- " + Translate(u"Records") + u" ---------"));
    set(mClose_, Translatable(u"Exit"));
    set(mExportXls_, Translatable(u"Export to XLS"));
    set(mExportCsv_, Translatable(u"Export to CSV"));
    set(mExportHtm_, Translatable(u"Export to HTM"));
    diaPlaceCapt_->setText(ToQString(Translate(u"Place")));
    diaDescriptionCapt_->setText(ToQString(Translate(u"Description")));
    diaValveCapt_->setText(ToQString(Translate(u"Valve")));
    diaPresetCapt_->setText(ToQString(Translate(u"Presetting")));
    set(diaPrint_, Translatable(u"Print"));
    const auto tab = [this](QWidget* page, std::u16string_view text) {
        pageControl1_->setTabText(pageControl1_->indexOf(page), ToQString(Translate(text)));
    };
    tab(tabTable_, Translatable(u"Table of records"));
    tab(chartTabs_[kPressure], Translatable(u"Pressure chart"));
    tab(chartTabs_[kFlow], Translatable(u"Flow chart"));
    tab(chartTabs_[kTemperature], Translatable(u"Temperature chart"));
    for (const ChartButtons& buttons : chartButtons_)
        SetChartButtonTexts(buttons);
    setWindowTitle(ToQString(Translate(u"Records")));
}

} // namespace tarvio::gui
