#pragma once

#include "core/records/record.h"

namespace tarvio {

// The line above a printed chart of the records window, in the user's language: the record's
// place, description, valve and presetting (as the window's field shows it), the period from
// the first sample to the last and the sensor's serial number, each with its caption and left
// out when empty.
Text RecordChartHeader(const RecordModel& record, const Text& presetting);

} // namespace tarvio
