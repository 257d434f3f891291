#pragma once

namespace tarvio {

// A rectangle of the desktop in its pixels: a window's client area, a screen's available area.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ScreenRect&) const = default;
};

} // namespace tarvio
