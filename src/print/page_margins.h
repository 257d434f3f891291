#pragma once

#include <QMarginsF>
#include <QRectF>

namespace tarvio::print {

// The part of a page that printing may use: the page less margins in millimetres, each taken
// within 0..100 mm, at the device's dots per inch across and down; the whole page when the
// margins leave nothing of it.
QRectF WithinMargins(const QRectF& page, const QMarginsF& millimetres, double dotsPerInchX,
                     double dotsPerInchY);

} // namespace tarvio::print
