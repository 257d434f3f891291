// record-copy: a record file read as the records window's Open reads it and written as its Save
// writes it.
#include "cli/cli_command.h"
#include "lang/message_catalogue.h"
#include "records/record_file.h"
#include "valves/process_valves.h"

#include <string>

namespace tarvio::cli {

namespace {

int RunRecordCopy(Invocation& invocation) {
    invocation.RejectUnknownOptions();
    invocation.ExpectArguments(2, 2);
    // Loading a valve looks up its description.
    LoadTranslationTable();
    const std::string& source = invocation.Arguments()[0];
    RecordModel record;
    if (!ReadRecordFile(ArgumentPath(source), record, CurrentValve, RecordValve2))
        throw FileFailure{"cannot read " + source};
    const std::filesystem::path target = RecordFilePath(ArgumentPath(invocation.Arguments()[1]));
    if (!WriteRecordFile(target, record))
        throw FileFailure{"cannot write " + target.string()};
    return 0;
}

const CommandRegistration recordCopy{
    {"record-copy", "record-copy IN.reco OUT.reco", &RunRecordCopy, 60}};

} // namespace

} // namespace tarvio::cli
