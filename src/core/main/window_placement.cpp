/*
 * Places a window by solving each axis on its own with Fit: the area has to hold the frame, while
 * the result is the client's part.
 */
#include "core/main/window_placement.h"

#include <algorithm>

namespace tarvio {

namespace {

// The client's length along one axis and the frame's start along it.
struct Span {
    int start;
    int length;
};

Span Fit(int wanted, int minimum, int frameBefore, int frameAfter, int areaStart, int areaLength) {
    const int room = areaLength - frameBefore - frameAfter;
    // The minimum is applied last, so it wins over the room.
    const int length = std::max(std::min(wanted, room), minimum);
    const int frameLength = frameBefore + length + frameAfter;
    const int centred = areaStart + (areaLength - frameLength) / 2;
    // In an area of 1000 from 0 with borders of 8, a minimum of 1100 makes a frame of 1116,
    // centred at -58; it is moved to 0 and the client starts at 8.
    return {std::max(centred, areaStart) + frameBefore, length};
}

} // namespace

ScreenRect FirstWindowGeometry(ScreenSize wanted, ScreenSize minimum, FrameExtents frame,
                               ScreenRect available) {
    const Span across =
        Fit(wanted.width, minimum.width, frame.left, frame.right, available.left, available.width);
    const Span down = Fit(wanted.height, minimum.height, frame.top, frame.bottom, available.top,
                          available.height);
    return {across.start, down.start, across.length, down.length};
}

} // namespace tarvio
