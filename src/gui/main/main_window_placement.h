#pragma once

#include "core/main/window_placement.h"

class QMainWindow;

namespace tarvio::gui {

// The main window's first size and place: 898 x 701 below the menu bar, shrunk and centred so
// that the whole frame given is on the available area of the screen it opens on.
void PlaceOnScreen(QMainWindow& window, const FrameExtents& frame);

// Once the window manager has framed the shown window, places it again by its real frame when
// that is not the one assumed. Placed is set as soon as the window is framed, before it moves,
// so that this is done once.
void FitFrameOnScreen(QMainWindow& window, const FrameExtents& assumed, bool& placed);

} // namespace tarvio::gui
