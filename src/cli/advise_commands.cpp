// advise: the presetting each branch of a project needs to give its requested flow at its
// measured pressure.
#include "cli/advice_value.h"
#include "cli/cli_command.h"
#include "cli/global_options.h"
#include "cli/project_arguments.h"
#include "core/common/text.h"
#include "core/valves/catalogue_valve_check.h"
#include "core/valves/presetting_advice.h"
#include "core/valves/valve.h"

namespace tarvio::cli {

namespace {

// Each branch's valve is loaded as Open loads it, into one valve in turn; a valve document that
// cannot be loaded gives the advice of the characteristic it then has, and the error of the
// first such document comes after the lines.
int RunAdvise(Invocation& invocation) {
    invocation.RejectUnknownOptions();
    invocation.ExpectArguments(1, 1);
    LoadLanguage();
    ProjectSession session;
    OpenFromTemplate(session, invocation.Arguments()[0], ValveFlags::Skip);
    const TProject& project = session.Project();
    TValve valve;
    CatalogueValveCheck catalogue{valve};
    std::optional<Error> valveFailure;
    int32_t n = 0;
    for (const TBranch& branch : project.LiveBranches()) {
        ++n;
        SlotValveFlag loaded = catalogue.ValveOk(branch);
        if (!valveFailure)
            valveFailure = std::move(loaded.failure);
        const PresettingAdvice advice =
            SuggestPresetting(valve, branch.Pressure, branch.Request_Flow);
        invocation.out << n << "\t" << ToUtf8(branch.Name) << "\t" << ToUtf8(AdviceValue(advice))
                       << "\n";
    }
    if (valveFailure)
        throw *valveFailure;
    return 0;
}

const CommandRegistration advise{
    {"advise", "advise FILE.proj", &RunAdvise, 51,
     "For each branch the presetting that gives its requested flow at its pressure.",
     "tarvio-cli advise school.proj"}};

} // namespace

} // namespace tarvio::cli
