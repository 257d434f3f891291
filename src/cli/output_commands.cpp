// export and report: the File menu's project export and the Print command's project report, for
// a project file opened as the window opens it.
#include "cli/cli_command.h"
#include "cli/global_options.h"
#include "cli/output_options.h"
#include "cli/project_arguments.h"
#include "core/common/error.h"
#include "core/common/text.h"
#include "core/lang/translate.h"
#include "core/output/export_file.h"
#include "core/output/project_export.h"
#include "core/output/project_report.h"

#include <optional>
#include <string>

namespace tarvio::cli {

namespace {

// As the menu: the same table to the same writer, which adds the format's extension to OUT.
int RunExport(Invocation& invocation) {
    const std::string format = invocation.Take("--format");
    const std::optional<std::string> output = FileOption(invocation, "--output");
    invocation.RejectUnknownOptions();
    invocation.ExpectArguments(1, 1);
    if (!output)
        throw UsageError{"export needs --output OUT"};
    const ExportFormat exportFormat = FormatOption(format);
    LoadLanguage();
    ProjectSession session;
    const std::optional<Error> valveFailure = OpenFromTemplate(session, invocation.Arguments()[0]);
    const std::filesystem::path fileName = ArgumentPath(*output);
    WriteOrFail(ExportFileName(fileName, exportFormat), [&] {
        return SaveProjectExport(ProjectExportTable(session.Project()), fileName, exportFormat);
    });
    if (valveFailure)
        throw *valveFailure;
    return 0;
}

// The preview's lines as they stand, a line feed after each; printed as the Print command does.
int RunReport(Invocation& invocation) {
    const std::optional<std::string> text = FileOption(invocation, "--output");
    const std::optional<std::string> pdf = FileOption(invocation, "--pdf");
    invocation.RejectUnknownOptions();
    invocation.ExpectArguments(1, 1);
    if (pdf && !PdfAvailable())
        return RefusePdf(invocation);
    LoadLanguage();
    ProjectSession session;
    const std::optional<Error> valveFailure = OpenFromTemplate(session, invocation.Arguments()[0]);
    const TProject& project = session.Project();
    const ReportLines report =
        ProjectReport(project, TranslateUnlessEmpty(ProjectStateText(project.State)));
    PutReport(invocation, report.Lines(), text, pdf);
    if (valveFailure)
        throw *valveFailure;
    return 0;
}

const CommandRegistration exportCommand{
    {"export", "export FILE.proj --format xls|html|csv --output OUT", &RunExport, 55}};
const CommandRegistration report{
    {"report", "report FILE.proj [--output OUT.txt] [--pdf OUT.pdf]", &RunReport, 56}};

} // namespace

} // namespace tarvio::cli
