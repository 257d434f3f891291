#pragma once

#include "core/documents/document_read.h"
#include "core/documents/document_source.h"
#include "core/quickrecords/quick_record.h"

#include <filesystem>

namespace tarvio {

// Reads a quick record file: one entry per QuickRecord element, at most 5000 (the rest of the
// file is not read). Each entry starts empty at its QuickRecord opening tag, so a field the file
// does not give is empty or 0. NotRead, with the records as they were, when the file cannot be
// opened, its first line lacks "xml", or its root never opened or is named Project or Record (a
// file of another kind). A file that ends before its end is Incomplete, and taken only when
// asked for.
DocumentRead ReadQuickRecordFile(const DocumentSource& document, QuickRecords& records,
                                 IncompleteFile incomplete = IncompleteFile::Refuse);

} // namespace tarvio
