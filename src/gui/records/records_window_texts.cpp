// The records window's texts, through the message lookup, set each time the window is shown or
// becomes active.
#include "core/lang/message_catalogue.h"
#include "core/lang/translate.h"
#include "gui/platform/chart_tab.h"
#include "gui/platform/qt_text.h"
#include "gui/platform/records_file_menu.h"
#include "gui/platform/text_table_view.h"
#include "gui/records/records_window.h"

#include <QAction>
#include <QLabel>

namespace tarvio::gui {

// Runs at every showing and every activation, so it may only set texts that can be set again; it
// must not create controls or touch the record.
void TRecordsF::ApplyTexts() {
    // The table is loaded first because each lookup below depends on it.
    LoadTranslationTable();
    // The lookup happens inside, so callers pass the untranslated text.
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
    SetTabTexts(*pageControl1_,
                {{tabTable_, Translatable(u"Table of records")},
                 {chartTabs_[kPressure], Translatable(u"Pressure chart")},
                 {chartTabs_[kFlow], Translatable(u"Flow chart")},
                 {chartTabs_[kTemperature], Translatable(u"Temperature chart")}},
                chartButtons_);
    // The statistics lines are text as well, so they are built again from the points and range now
    // shown; before the first record they are worked out over the empty view.
    for (ChartIndex index : {kPressure, kFlow, kTemperature})
        ShowStatistics(index);
    setWindowTitle(ToQString(Translate(u"Records")));
}

} // namespace tarvio::gui
