#include "core/main/window_placement.h"

#include <algorithm>

namespace tarvio {

namespace {

// The client's length along one axis and the frame's start along it.
struct Span {
    int start;
    int length;
};

// The client's length along one axis, as wanted but within the room the frame leaves.
int FittedLength(int wanted, int minimum, int frameBefore, int frameAfter, int areaLength) {
    return std::max(std::min(wanted, areaLength - frameBefore - frameAfter), minimum);
}

Span Fit(int wanted, int minimum, int frameBefore, int frameAfter, int areaStart, int areaLength) {
    const int length = FittedLength(wanted, minimum, frameBefore, frameAfter, areaLength);
    const int frameLength = frameBefore + length + frameAfter;
    const int centred = areaStart + (areaLength - frameLength) / 2;
    return {std::max(centred, areaStart) + frameBefore, length};
}

Span Keep(int start, int wanted, int minimum, int frameBefore, int frameAfter, int areaStart,
          int areaLength) {
    const int length = FittedLength(wanted, minimum, frameBefore, frameAfter, areaLength);
    const int frameLength = frameBefore + length + frameAfter;
    const int frameStart = std::min(start - frameBefore, areaStart + areaLength - frameLength);
    return {std::max(frameStart, areaStart) + frameBefore, length};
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

ScreenRect KeptWindowGeometry(ScreenRect kept, ScreenSize minimum, FrameExtents frame,
                              ScreenRect available) {
    const Span across = Keep(kept.left, kept.width, minimum.width, frame.left, frame.right,
                             available.left, available.width);
    const Span down = Keep(kept.top, kept.height, minimum.height, frame.top, frame.bottom,
                           available.top, available.height);
    return {across.start, down.start, across.length, down.length};
}

} // namespace tarvio
