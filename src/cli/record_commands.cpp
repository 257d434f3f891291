// record-copy, record-export and record-report: a record file read as the records window's Open
// reads it, then written as its Save writes it, exported as its Export menu does, or laid out and
// printed as its table of records; the error of a valve document the record names follows.
#include "cli/cli_command.h"
#include "cli/global_options.h"
#include "cli/output_file.h"
#include "cli/output_options.h"
#include "cli/table_export.h"
#include "core/common/error.h"
#include "core/common/text.h"
#include "core/lang/translate.h"
#include "core/output/document_metadata.h"
#include "core/output/export_formats.h"
#include "core/records/record_file.h"
#include "core/records/records_output.h"
#include "core/records/records_view.h"
#include "core/valves/valve.h"

#include <optional>
#include <string>

namespace tarvio::cli {

namespace {

// The record of a file, read as the window reads it, with the error of a valve document that
// held one, for the command to raise once its output is out.
struct RecordOfFile {
    RecordModel record;
    std::optional<Error> valveFailure;

    void RaiseValveFailure() const {
        if (valveFailure)
            throw *valveFailure;
    }
};

// Loading the valve and the window's texts look up their words.
RecordOfFile ReadRecord(const std::string& source) {
    LoadLanguage();
    RecordOfFile read;
    TValve currentValve;
    TValve recordValve2;
    RecordRead outcome =
        ReadRecordFile(ArgumentPath(source), read.record, currentValve, recordValve2);
    ThrowUnlessWhole(outcome.read, source);
    read.valveFailure = std::move(outcome.valveFailure);
    return read;
}

int RunRecordCopy(Invocation& invocation) {
    invocation.RejectUnknownOptions();
    invocation.ExpectArguments(2, 2);
    const RecordOfFile read = ReadRecord(invocation.Arguments()[0]);
    PutDocument(
        invocation, invocation.Arguments()[1], &RecordFilePath,
        [&](const std::filesystem::path& file) { return WriteRecordFile(file, read.record); });
    read.RaiseValveFailure();
    return 0;
}

// As the window's Export menu: the table to the writer.
int RunRecordExport(Invocation& invocation) {
    return RunTableExport(invocation, "record-export", &RecordsTableBytes,
                          [](const std::string& file) {
                              RecordOfFile read = ReadRecord(file);
                              return ExportedTable{RecordsTable(MakeRecordsView(read.record)),
                                                   std::move(read.valveFailure)};
                          });
}

// The table of records as its Print lays it out; printed into a PDF as the Print command
// prints it.
int RunRecordReport(Invocation& invocation) {
    return RunReportCommand(invocation, [](const std::string& file) {
        RecordOfFile read = ReadRecord(file);
        const RecordModel& record = read.record;
        return ReportOfFile{
            RecordsReport(MakeRecordsView(record), record.RecordTexts, record.RecordCount).Lines(),
            std::move(read.valveFailure),
            DocumentTitle(Translate(u"Table of records"), record.RecordTexts.Place)};
    });
}

const CommandRegistration recordCopy{
    {"record-copy", "record-copy IN.reco OUT.reco", &RunRecordCopy, 60,
     "A record read as the records window opens it and written as its Save writes it.",
     "tarvio-cli record-copy night.reco night-copy.reco"}};
const CommandRegistration recordExport{
    {"record-export", ExportUsage("record-export", "FILE.reco"), &RunRecordExport, 61,
     "The records window's table, exported as its Export menu does.",
     "tarvio-cli record-export night.reco --format csv-utf8 --output night"}};
const CommandRegistration recordReport{
    {"record-report", "record-report FILE.reco [--output OUT.txt] [--pdf OUT.pdf]",
     &RunRecordReport, 62,
     "The table of records as its Print lays it out, to standard output or OUT.txt, or printed "
     "into a PDF.",
     "tarvio-cli record-report night.reco --pdf - > night.pdf"}};

} // namespace

} // namespace tarvio::cli
