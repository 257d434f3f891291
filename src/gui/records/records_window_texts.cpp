// The records window's texts, through the message lookup, set each time the window is shown or
// becomes active.
#include "core/lang/message_catalogue.h"
#include "core/lang/translate.h"
#include "gui/platform/qt_text.h"
#include "gui/platform/records_file_menu.h"
#include "gui/platform/text_table_view.h"
#include "gui/records/records_window.h"

#include <QAction>
#include <QLabel>
#include <QTabWidget>

namespace tarvio::gui {

void TRecordsF::ApplyTexts() {
    LoadTranslationTable();
    const auto set = [](QAction* action, std::u16string_view text) {
        action->setText(ToQString(Translate(text)));
    };
    SetRecordsFileMenuTexts(fileMenu_, *mOpen_, Translatable(u"Open"));
    stringGrid1_->SetCommandTexts();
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
    for (ChartIndex index : {kPressure, kFlow, kTemperature})
        ShowStatistics(index);
    setWindowTitle(ToQString(Translate(u"Records")));
}

} // namespace tarvio::gui
