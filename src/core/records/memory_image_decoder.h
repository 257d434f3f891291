#pragma once

#include "core/records/memory_image.h"
#include "core/records/record.h"
#include "core/records/record_header.h"
#include "core/valves/valve.h"

namespace tarvio {

// Decodes the samples of a memory image into the record, laid out as the header's channel flags
// say, from the first sample offset up to the header's image end; a last sample that crosses the
// image end is still decoded whole, and at most 3500 are. The flow of each pressure is computed
// through valve, which takes the header's maker, valve, presetting and direct Kv, and whose
// direct-Kv flag follows the header's flags before any flow is computed. The record keeps its
// own copy of that valve and has no second series afterwards. Values the device float cannot
// hold (an exponent byte of 255) are stored as out-of-range marks: pressure -1000000,
// temperature -1000, flow -1000.
void DecodeMemoryImage(const MemoryImage& image, const TRecordHeader& header, TValve& valve,
                       RecordModel& record);

} // namespace tarvio
