// record-copy, record-export and record-report: a record file read as the records window's Open
// reads it, then written as its Save writes it, exported as its Export menu does, or laid out and
// printed as its table of records; the error of a valve document the record names follows.
#include "cli/cli_command.h"
#include "cli/global_options.h"
#include "cli/output_options.h"
#include "core/common/error.h"
#include "core/common/text.h"
#include "core/records/record_file.h"
#include "core/records/records_output.h"
#include "core/records/records_view.h"
#include "core/valves/process_valves.h"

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
    RecordRead outcome =
        ReadRecordFile(ArgumentPath(source), read.record, CurrentValve, RecordValve2);
    ThrowUnlessWhole(outcome.read, source);
    read.valveFailure = std::move(outcome.valveFailure);
    return read;
}

int RunRecordCopy(Invocation& invocation) {
    invocation.RejectUnknownOptions();
    invocation.ExpectArguments(2, 2);
    const RecordOfFile read = ReadRecord(invocation.Arguments()[0]);
    const std::filesystem::path target = RecordFilePath(ArgumentPath(invocation.Arguments()[1]));
    WriteOrFail(target, [&] { return WriteRecordFile(target, read.record); });
    read.RaiseValveFailure();
    return 0;
}

// As the window's Export menu: the table to the writer, which adds the format's extension to OUT.
int RunRecordExport(Invocation& invocation) {
    const std::string format = invocation.Take("--format");
    const std::optional<std::string> output = FileOption(invocation, "--output");
    invocation.RejectUnknownOptions();
    invocation.ExpectArguments(1, 1);
    if (!output)
        throw UsageError{"record-export needs --output OUT"};
    const ExportFormat exportFormat = FormatOption(format);
    const RecordOfFile read = ReadRecord(invocation.Arguments()[0]);
    const TextTable table = RecordsTable(MakeRecordsView(read.record));
    const std::filesystem::path fileName = ArgumentPath(*output);
    WriteOrFail(ExportFileName(fileName, exportFormat),
                [&] { return SaveRecordsTable(table, fileName, exportFormat); });
    read.RaiseValveFailure();
    return 0;
}

// The table of records as its Print lays it out, a line feed after each line; printed into a
// PDF as the Print command prints it.
int RunRecordReport(Invocation& invocation) {
    const std::optional<std::string> text = FileOption(invocation, "--output");
    const std::optional<std::string> pdf = FileOption(invocation, "--pdf");
    invocation.RejectUnknownOptions();
    invocation.ExpectArguments(1, 1);
    if (pdf && !PdfAvailable())
        return RefusePdf(invocation);
    const RecordOfFile read = ReadRecord(invocation.Arguments()[0]);
    const RecordModel& record = read.record;
    const ReportLines report =
        RecordsReport(MakeRecordsView(record), record.RecordTexts, record.RecordCount);
    PutReport(invocation, report.Lines(), text, pdf);
    read.RaiseValveFailure();
    return 0;
}

const CommandRegistration recordCopy{
    {"record-copy", "record-copy IN.reco OUT.reco", &RunRecordCopy, 60}};
const CommandRegistration recordExport{
    {"record-export", "record-export FILE.reco --format xls|html|csv --output OUT",
     &RunRecordExport, 61}};
const CommandRegistration recordReport{
    {"record-report", "record-report FILE.reco [--output OUT.txt] [--pdf OUT.pdf]",
     &RunRecordReport, 62}};

} // namespace

} // namespace tarvio::cli
