#pragma once

#include "core/common/text.h"
#include "core/settings/settings.h"

#include <QPageSize>

class QPrinter;
class QWidget;

namespace tarvio::gui {

class Dialogs;

// The paper a key of the settings names: a standard size by its key ("A4", "Letter"), or a size
// of the user's own as "Custom.WIDTHxHEIGHTmm"; A4 for a key that names neither.
QPageSize PaperOfKey(const Text& key);
// The key the settings keep for a paper.
Text KeyOfPaper(const QPageSize& paper);

// The paper and the orientation of the page set-up given to the printer. The printer keeps its
// own margins: the reports and the charts place theirs within its printable area.
void ApplyPageSetup(const Settings& settings, QPrinter& printer);

// File > Page set-up: the page set-up dialog, opened on the settings' paper, orientation and
// margins; when confirmed the settings take the choice, the margins in whole millimetres.
// True when confirmed.
bool RunPageSetup(Dialogs& dialogs, QWidget* parent, Settings& settings);

} // namespace tarvio::gui
