// The quick records window's texts, through the message lookup, set each time the window is
// shown. The export heading, the separator line and the chart titles keep their designed texts.
#include "core/lang/message_catalogue.h"
#include "core/lang/translate.h"
#include "gui/platform/chart_tab.h"
#include "gui/platform/qt_text.h"
#include "gui/platform/records_file_menu.h"
#include "gui/platform/text_table_view.h"
#include "gui/quickrecords/quick_records_window.h"

#include <QAction>

namespace tarvio::gui {

void TformQuickRecords::SetQuickRecordTexts() {
    LoadTranslationTable();
    SetRecordsFileMenuTexts(fileMenu_, *menuitemOpen_, Translatable(u"Open quick record file"));
    stringgridRecords_->SetCommandTexts();
    SetTabTexts(*pageControl1_,
                {{tabsheetTable_, Translatable(u"Table of quick records")},
                 {chartTabs_[kPressure], Translatable(u"Pressure chart")},
                 {chartTabs_[kFlow], Translatable(u"Flow chart")},
                 {chartTabs_[kFlowDeviance], Translatable(u"Flow deviance chart")}},
                chartButtons_);
    setWindowTitle(ToQString(Translate(u"Quick records")));
}

} // namespace tarvio::gui
