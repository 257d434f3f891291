#pragma once

#include "core/quickrecords/quick_record.h"

namespace tarvio {

// The line above a printed chart of the quick records window, in the user's language: the name
// of the file read, the number of its records and the dates and times of its first and last
// record (the order of the file), each with its caption and left out when empty.
Text QuickRecordsChartHeader(const QuickRecords& records, const Text& fileName);

} // namespace tarvio
