// record-copy, record-export and record-report: a record file read as the records window's Open
// reads it, then written as its Save writes it, exported as its Export menu does, or laid out as
// its table of records prints.
#include "cli/cli_command.h"
#include "documents/replacing_file.h"
#include "lang/message_catalogue.h"
#include "output/csv_writer.h"
#include "output/html_writer.h"
#include "output/xls_writer.h"
#include "records/record_file.h"
#include "records/records_output.h"
#include "records/records_view.h"
#include "valves/process_valves.h"

#include <string>

namespace tarvio::cli {

namespace {

// The record of the file, read as the window reads it; loading its valve and the window's texts
// look up their words.
RecordModel ReadRecord(const std::string& source) {
    LoadTranslationTable();
    RecordModel record;
    if (!ReadRecordFile(ArgumentPath(source), record, CurrentValve, RecordValve2))
        throw FileFailure{"cannot read " + source};
    return record;
}

int RunRecordCopy(Invocation& invocation) {
    invocation.RejectUnknownOptions();
    invocation.ExpectArguments(2, 2);
    const RecordModel record = ReadRecord(invocation.Arguments()[0]);
    const std::filesystem::path target = RecordFilePath(ArgumentPath(invocation.Arguments()[1]));
    if (!WriteRecordFile(target, record))
        throw FileFailure{"cannot write " + target.string()};
    return 0;
}

int RunRecordExport(Invocation& invocation) {
    const std::string format = invocation.Take("--format");
    const std::string output = invocation.Take("--output");
    invocation.RejectUnknownOptions();
    invocation.ExpectArguments(1, 1);
    if (format != "xls" && format != "html" && format != "csv")
        throw UsageError{"--format must be xls, html or csv"};
    if (output.empty())
        throw UsageError{"--output is needed"};
    const TextTable table = RecordsTable(MakeRecordsView(ReadRecord(invocation.Arguments()[0])));
    // The writer adds the format's extension, as the window's export does.
    const Text target = FromPath(ArgumentPath(output));
    const bool saved = format == "xls"    ? SaveGridAsXls(table, target)
                       : format == "html" ? SaveGridAsHtml(table, target)
                                          : SaveGridAsCsv(table, target, false);
    if (!saved)
        throw FileFailure{"cannot write " + output};
    return 0;
}

int RunRecordReport(Invocation& invocation) {
    const std::string output = invocation.Take("--output");
    invocation.RejectUnknownOptions();
    invocation.ExpectArguments(1, 1);
    const RecordModel record = ReadRecord(invocation.Arguments()[0]);
    const ReportLines report =
        RecordsReport(MakeRecordsView(record), record.RecordTexts, record.RecordCount);
    std::string text;
    for (const Text& line : report.Lines())
        text += ToUtf8(line) + "\n";
    if (output.empty()) {
        invocation.out << text;
        return 0;
    }
    if (!WriteFileReplacing(ArgumentPath(output), text))
        throw FileFailure{"cannot write " + output};
    return 0;
}

const CommandRegistration recordCopy{
    {"record-copy", "record-copy IN.reco OUT.reco", &RunRecordCopy, 60}};
const CommandRegistration recordExport{
    {"record-export", "record-export FILE.reco --format xls|html|csv --output OUT",
     &RunRecordExport, 61}};
const CommandRegistration recordReport{
    {"record-report", "record-report FILE.reco [--output OUT.txt]", &RunRecordReport, 62}};

} // namespace

} // namespace tarvio::cli
