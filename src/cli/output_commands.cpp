// export and report: the File menu's project export and the Print command's project report, for
// a project file opened as the window opens it.
#include "cli/cli_command.h"
#include "cli/global_options.h"
#include "cli/output_options.h"
#include "cli/project_arguments.h"
#include "cli/table_export.h"
#include "core/common/error.h"
#include "core/common/text.h"
#include "core/lang/translate.h"
#include "core/output/document_metadata.h"
#include "core/output/project_export.h"
#include "core/output/project_report.h"

#include <optional>
#include <string>

namespace tarvio::cli {

namespace {

// As the menu: the same table to the same writer.
int RunExport(Invocation& invocation) {
    return RunTableExport(invocation, "export", &ProjectExportBytes, [](const std::string& file) {
        LoadLanguage();
        ProjectSession session;
        std::optional<Error> valveFailure = OpenFromTemplate(session, file);
        return ExportedTable{ProjectExportTable(session.Project()), std::move(valveFailure)};
    });
}

// The preview's lines as they stand; printed as the Print command does.
int RunReport(Invocation& invocation) {
    return RunReportCommand(invocation, [](const std::string& file) {
        LoadLanguage();
        ProjectSession session;
        std::optional<Error> valveFailure = OpenFromTemplate(session, file);
        const TProject& project = session.Project();
        return ReportOfFile{
            ProjectReport(project, TranslateUnlessEmpty(ProjectStateText(project.State))).Lines(),
            std::move(valveFailure), DocumentTitle(Translate(u"Project report"), project.Name)};
    });
}

const CommandRegistration exportCommand{
    {"export", ExportUsage("export", "FILE.proj"), &RunExport, 55,
     "The File menu's project export, the same bytes.",
     "tarvio-cli export school.proj --format xlsx --output school"}};
const CommandRegistration report{
    {"report", "report FILE.proj [--output OUT.txt] [--pdf OUT.pdf]", &RunReport, 56,
     "The project report's preview lines, to standard output or OUT.txt, or printed into a PDF.",
     "tarvio-cli report school.proj --pdf school.pdf"}};

} // namespace

} // namespace tarvio::cli
