#pragma once

namespace tarvio {

struct ScreenSize {
    int width = 0;
    int height = 0;
};

struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// What the window manager draws around a window's client area: title bar and borders.
struct FrameExtents {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The first place and size of a window: the client size wanted, shrunk until the whole frame fits
// the screen's available area (never below the window's minimum), the frame centred on that
// area. A frame larger than the area keeps its title bar on screen: its top-left corner stays
// inside. Gives the client rectangle.
ScreenRect FirstWindowGeometry(ScreenSize wanted, ScreenSize minimum, FrameExtents frame,
                               ScreenRect available);

} // namespace tarvio
