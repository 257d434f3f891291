#pragma once

#include "core/common/error.h"
#include "core/documents/document_read.h"
#include "core/documents/document_source.h"
#include "core/documents/xml_save.h"
#include "core/records/record.h"
#include "core/valves/valve.h"

#include <filesystem>
#include <optional>

namespace tarvio {

// The name a record is saved under: ".reco" appended unless the name holds ".reco" or ".RECO"
// somewhere (case-sensitive).
std::filesystem::path RecordFilePath(const std::filesystem::path& chosen);

// What ReadRecordFile gave.
struct RecordRead {
    DocumentRead read = DocumentRead::NotRead;
    // The error of the first valve document that held one: that valve was read as one that
    // cannot be loaded, and the error is for the caller to show once, beside the record.
    std::optional<Error> valveFailure;
};

// Reads a record file: the first Record element into the samples, the valve and the texts, an
// optional second Record element after it into the second series. The valve named is loaded
// into currentValve (its presetting and direct Kv as the file gives them), the second series'
// valve into recordValve2, and the record keeps its own copy of both. Elements missing from the
// file leave Options and the valve fields as they were; samples and texts start empty. NotRead,
// with everything as it was, when the file cannot be opened, its first line lacks "xml", or its
// root never opened or is not a Record. A file that ends before its end is Incomplete, and
// taken only when asked for. A non-integer Options or IsDirectKv raises the conversion error
// placed at its element, and again nothing changes: the record, currentValve and recordValve2
// change only once the whole file was read.
RecordRead ReadRecordFile(const DocumentSource& document, RecordModel& record, TValve& currentValve,
                          TValve& recordValve2, IncompleteFile incomplete = IncompleteFile::Refuse);

// Writes the record under RecordFilePath(path), each sample with its date; a second series or
// a second valve as a second Record element. True only when the whole file was written and
// replaced the previous one, which otherwise stays untouched.
bool WriteRecordFile(const std::filesystem::path& path, const RecordModel& record);
// As WriteRecordFile, through the writer given: one in memory, or one whose stream fails.
bool WriteRecordFile(CXmlSave& xml, const std::filesystem::path& path, const RecordModel& record);

} // namespace tarvio
