#pragma once

#include "core/common/screen_rect.h"

namespace tarvio {

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// What the window manager draws around a window's client area: title bar and borders.
struct FrameExtents {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const FrameExtents&) const = default;
};

// A title bar and borders of a usual size, assumed while the window manager has not told its own.
inline constexpr FrameExtents kUsualFrame{8, 40, 8, 8};

// The first place and size of a window: the client size wanted, shrunk until the whole frame fits
// the screen's available area (never below the window's minimum), the frame centred on that
// area. A frame larger than the area keeps its title bar on screen: its top-left corner stays
// inside. Gives the client rectangle.
ScreenRect FirstWindowGeometry(ScreenSize wanted, ScreenSize minimum, FrameExtents frame,
                               ScreenRect available);

// A window's place as it was last, kept between runs, on the screen as it is now: the client
// size kept, shrunk until the whole frame fits the available area (never below the window's
// minimum), then the frame moved the least way that puts it on that area; a frame larger than
// the area keeps its top-left corner inside. Gives the client rectangle.
ScreenRect KeptWindowGeometry(ScreenRect kept, ScreenSize minimum, FrameExtents frame,
                              ScreenRect available);

} // namespace tarvio
