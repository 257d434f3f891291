#pragma once

#include <QByteArray>

namespace tarvio::gui {

class Chart;

// The chart as it is shown, its zoom and pan with it, at its size on the screen: the bytes of a
// PNG image, or of an SVG drawing whose lines and texts stay lines and texts.
QByteArray ChartPng(Chart& chart);
QByteArray ChartSvg(Chart& chart);

// The chart as it is shown, put on the clipboard as an image.
void CopyChart(Chart& chart);

} // namespace tarvio::gui
