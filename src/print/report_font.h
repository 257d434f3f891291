#pragma once

#include <QFont>

namespace tarvio::print {

// The report's fixed-pitch font, bold, in the face the preview shows and the printer prints
// ("Courier New", or a face of its metrics such as Liberation Mono); the size is the caller's.
QFont ReportFont();

} // namespace tarvio::print
