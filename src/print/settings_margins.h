#pragma once

#include "core/output/report_printing.h"
#include "core/settings/settings.h"

namespace tarvio::print {

// The margins the settings keep for printing (the right one goes unused).
inline PrintMargins SettingsMargins(const Settings& settings) {
    return {settings.printLeft, settings.printTop, settings.printBottom};
}

} // namespace tarvio::print
