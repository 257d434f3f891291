#pragma once

#include "core/output/report_printing.h"
#include "core/settings/settings.h"

#include <QMarginsF>

namespace tarvio::print {

// The margins the settings keep for printing the report's lines (the right one goes unused).
inline PrintMargins SettingsMargins(const Settings& settings) {
    return {settings.printLeft, settings.printTop, settings.printBottom};
}

// The four print margins of the settings, in millimetres, as a page layout takes them.
inline QMarginsF SettingsMillimetres(const Settings& settings) {
    return QMarginsF(settings.printLeft, settings.printTop, settings.printRight,
                     settings.printBottom);
}

} // namespace tarvio::print
