// balance and balance-report: each branch's measured flow against its design flow, with the
// verdict within the tolerance and the advised presetting, printed as lines or written as the
// balancing view's table export; and the balancing report the view prints, into a PDF file.
#include "cli/cli_command.h"
#include "cli/global_options.h"
#include "cli/output_file.h"
#include "cli/output_options.h"
#include "cli/project_arguments.h"
#include "cli/table_export.h"
#include "core/balancing/balance_comparison.h"
#include "core/balancing/balance_table.h"
#include "core/balancing/balance_texts.h"
#include "core/balancing/branch_valves.h"
#include "core/common/error.h"
#include "core/common/number.h"
#include "core/common/text.h"
#include "core/output/export_formats.h"
#include "core/records/record_file.h"
#include "core/settings/settings.h"
#include "core/units/flow.h"

#include <optional>
#include <string>
#include <vector>

#ifdef TARVIO_PDF
#include "print/balance_report.h"
#endif

namespace tarvio::cli {

namespace {

// --tolerance PCT, else the tolerance the settings file keeps.
double ToleranceOption(Invocation& invocation, const Settings& settings) {
    // An option left out and one given with an empty value look the same here: both fall back to
    // the settings.
    const std::string given = invocation.Take("--tolerance");
    if (given.empty())
        return settings.balancing.tolerance;
    // NumberArgument has already refused text that is no number; ValidTolerance comes back empty
    // for a number out of range, which leads to the usage error below.
    if (const std::optional<double> tolerance = ValidTolerance(NumberArgument(given)))
        return *tolerance;
    throw UsageError{"--tolerance takes a percentage from 0 to 100"};
}

// The project FILE opened as the window opens it, compared with the valve of each branch as
// Open loads it; the error of the first valve document that held one goes with it.
struct Balanced {
    ProjectSession session;
    BalanceComparison comparison;
    std::optional<Error> valveFailure;
};

// Fills the caller's struct instead of throwing the valve failure, so that the caller can put out
// the comparison first and report the failure after it. Errors from opening the project are not
// held back this way.
void Balance(Balanced& balanced, const std::string& file, double tolerance) {
    LoadLanguage();
    OpenFromTemplate(balanced.session, file, ValveFlags::Skip);
    // The valves come from the project just opened, and the comparison needs both. The failure is
    // moved out last, once the valves have been used.
    BranchValves valves = LoadBranchValves(balanced.session.Project());
    balanced.comparison = CompareBalance(balanced.session.Project(), valves.valves, tolerance);
    balanced.valveFailure = std::move(valves.failure);
}

// The advice as `advise` prints it, then the pressure it is for.
Text AdviceField(const BranchAdvice& advice) {
    // Tested before the outcome: a branch that cannot reach its flow gets the reason alone, even
    // if a presetting was suggested, and no basis after it.
    if (advice.cannotReach)
        return AdviceReason(advice);
    // A suggested 2.5 gives "2.5000"; with a basis text B the field becomes "2.5000 (B)". Without
    // a basis no empty brackets are added.
    Text field = advice.presetting.outcome == AdviceOutcome::Suggested
                     ? FormatFixed(advice.presetting.presetting, 4, u'.')
                     : AdviceReason(advice);
    if (const Text basis = AdviceBasisText(advice); !basis.empty())
        field += u" (" + basis + u")";
    return field;
}

// One line for each branch with seven fields parted by TABs: number, name, requested flow,
// measured flow, deviation, verdict and advice. The summary count closes the list, so even a
// project without branches gives one line.
std::vector<Text> BalanceLines(const BalanceComparison& comparison) {
    std::vector<Text> lines;
    for (const BranchBalance& branch : comparison.branches) {
        // A branch without a measurement gets an empty field rather than a flow of zero; its TABs
        // stay, so the later columns keep their places.
        const Text measured =
            branch.measuredAt == MeasuredAt::None ? Text() : FlowText(branch.measured);
        lines.push_back(FormatInt(branch.number) + u"\t" + branch.name + u"\t" +
                        FlowText(branch.requested) + u"\t" + measured + u"\t" +
                        DeviationText(branch.deviation) + u"\t" + VerdictText(branch.verdict) +
                        u"\t" + AdviceField(branch.advice));
    }
    lines.push_back(SummaryCountLine(comparison));
    return lines;
}

int RunBalance(Invocation& invocation) {
    // Taken ahead of the choice of format because both ways need it, and because
    // RejectUnknownOptions below refuses an option that no Take has asked for.
    const double tolerance = ToleranceOption(invocation, LoadSettings(SettingsFileToRead()));
    // Without --format the lines are printed. Any other word than "text" goes to the table export,
    // which is also handed the invocation with its remaining options.
    if (invocation.Take("--format", "text") != "text")
        return RunTableExport(invocation, "balance", &RecordsTableBytes,
                              [tolerance](const std::string& file) {
                                  // The failure travels with the table instead of being thrown
                                  // here, since a throw would lose the finished table.
                                  Balanced balanced;
                                  Balance(balanced, file, tolerance);
                                  return ExportedTable{BalanceTable(balanced.comparison),
                                                       std::move(balanced.valveFailure)};
                              });
    const std::optional<std::string> output = FileOption(invocation, "--output");
    invocation.RejectUnknownOptions();
    invocation.ExpectArguments(1, 1);
    Balanced balanced;
    Balance(balanced, invocation.Arguments()[0], tolerance);
    // The lines go out before the held valve failure is thrown: a valve document that cannot be
    // loaded still leaves the user the whole comparison, and the command still ends in an error.
    PutLines(invocation, BalanceLines(balanced.comparison), output);
    if (balanced.valveFailure)
        throw *balanced.valveFailure;
    return 0;
}

// The options of balance-report, all told before anything is read.
struct ReportOptions {
    double tolerance = kDefaultTolerance;
    std::string pdf;
    std::optional<std::string> record;
    Text client;
    Text site;
    Text remark;
    bool letter = false;
};

// Every option is taken before RejectUnknownOptions, which knows an option only once it was asked
// for; a new option has to be taken above that call. The checks for a missing --pdf and for the
// paper follow it, so a misspelt option is reported first.
ReportOptions TakeReportOptions(Invocation& invocation, const Settings& settings) {
    ReportOptions options;
    options.tolerance = ToleranceOption(invocation, settings);
    const std::optional<std::string> pdf = FileOption(invocation, "--pdf");
    options.record = FileOption(invocation, "--record");
    options.client = FromUtf8(invocation.Take("--client"));
    options.site = FromUtf8(invocation.Take("--site"));
    options.remark = FromUtf8(invocation.Take("--remark"));
    const std::string paper = invocation.Take("--paper", "a4");
    invocation.RejectUnknownOptions();
    invocation.ExpectArguments(1, 1);
    if (!pdf)
        throw UsageError{"balance-report needs --pdf OUT.pdf"};
    if (paper != "a4" && paper != "letter")
        throw UsageError{"--paper takes a4 or letter"};
    options.pdf = *pdf;
    options.letter = paper == "letter";
    return options;
}

#ifdef TARVIO_PDF
// The serial number of the instrument that took the record FILE.reco.
Text SerialOfRecord(const std::string& file) {
    // The reader fills a record and two valves; only the serial number is used here.
    RecordModel record;
    TValve currentValve;
    TValve recordValve2;
    // A record cut short is refused like one that cannot be read, so the report never carries a
    // serial number from part of a file.
    ThrowUnlessWhole(ReadRecordFile(ArgumentPath(file), record, currentValve, recordValve2).read,
                     file);
    return record.RecordTexts.SensorSN;
}

// The report printed into the PDF file with the settings' margins, as the view's Save as PDF
// writes it.
void WriteBalanceReport(Invocation& invocation, const std::string& file,
                        const ReportOptions& options, const Settings& settings) {
    Balanced balanced;
    Balance(balanced, file, options.tolerance);
    const TProject& project = balanced.session.Project();
    // Filled by position, so the order here must follow the fields of BalanceReportHeading;
    // several neighbours are texts, and swapping two of them would still compile. Without --record
    // the serial number is empty.
    const print::BalanceReportHeading heading{
        settings.balancing.firm, settings.balancing.technician,
        options.client,          options.site,
        options.remark,          options.record ? SerialOfRecord(*options.record) : Text(),
        print::TodayText()};
    const std::optional<std::string> bytes =
        print::BalanceReportPdf(project, balanced.comparison, heading,
                                options.letter ? print::Paper::Letter : print::Paper::A4, settings);
    // Thrown before PutBytes, so a failed print does not touch the output file.
    if (!bytes)
        throw Error(u"Print error");
    PutBytes(invocation, options.pdf, ArgumentPath(options.pdf), *bytes);
    // As with the text lines, the report is written first and the valve failure told afterwards.
    if (balanced.valveFailure)
        throw *balanced.valveFailure;
}
#endif

int RunBalanceReport(Invocation& invocation) {
    const Settings settings = LoadSettings(SettingsFileToRead());
    // The options are checked before PdfAvailable is asked, so wrong usage is reported the same
    // way whether or not the program can make PDF files.
    const ReportOptions options = TakeReportOptions(invocation, settings);
    if (!PdfAvailable())
        return RefusePdf(invocation);
#ifdef TARVIO_PDF
    WriteBalanceReport(invocation, invocation.Arguments()[0], options, settings);
#else
    static_cast<void>(settings);
#endif
    return 0;
}

// The usage text is put together during static initialisation, so ExportFormatWords must not
// depend on globals of other files that may not be initialised yet. The last number sets the place
// in the command list: 52 comes after advise with 51 and before balance-report with 57.
const CommandRegistration balance{{"balance",
                                   "balance FILE.proj [--tolerance PCT] [--format text|" +
                                       ExportFormatWords() + "] [--output OUT]",
                                   &RunBalance, 52}};
const CommandRegistration balanceReport{
    {"balance-report",
     "balance-report FILE.proj --pdf OUT.pdf [--tolerance PCT] [--client TEXT] [--site TEXT] "
     "[--remark TEXT] [--record FILE.reco] [--paper a4|letter]",
     &RunBalanceReport, 57}};

} // namespace

} // namespace tarvio::cli
