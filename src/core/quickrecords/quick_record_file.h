#pragma once

#include "quickrecords/quick_record.h"

#include <filesystem>

namespace tarvio {

// Reads a quick record file: one entry per QuickRecord element, at most 5000 (the rest of the
// file is not read). Each entry starts empty at its QuickRecord opening tag, so a field the file
// does not give is empty or 0. False, with the records as they were, when the file cannot be
// opened or its first line lacks "xml".
bool ReadQuickRecordFile(const std::filesystem::path& path, QuickRecords& records);

} // namespace tarvio
