// advise: the presetting each branch of a project needs to give its requested flow at its
// measured pressure.
#include "cli/advice_value.h"
#include "cli/cli_command.h"
#include "cli/global_options.h"
#include "cli/project_arguments.h"
#include "core/common/text.h"
#include "core/valves/catalogue_valve_check.h"
#include "core/valves/presetting_advice.h"
#include "core/valves/process_valves.h"

namespace tarvio::cli {

namespace {

// Each branch's valve is loaded as Open loads it, into CurrentValve; a valve document that
// cannot be loaded gives the advice of the characteristic it then has, and the error of the
// first such document comes after the lines.
int RunAdvise(Invocation& invocation) {
    invocation.RejectUnknownOptions();
    invocation.ExpectArguments(1, 1);
    LoadLanguage();
    ProjectSession session;
    OpenFromTemplate(session, invocation.Arguments()[0], ValveFlags::Skip);
    const TProject& project = session.Project();
    CatalogueValveCheck catalogue;
    std::optional<Error> valveFailure;
    for (int32_t n = 1; n <= project.Branch_Count; ++n) {
        const TBranch& branch = project.Branches[n];
        SlotValveFlag loaded = catalogue.ValveOk(branch);
        if (!valveFailure)
            valveFailure = std::move(loaded.failure);
        const PresettingAdvice advice =
            SuggestPresetting(CurrentValve, branch.Pressure, branch.Request_Flow);
        invocation.out << n << "\t" << ToUtf8(branch.Name) << "\t" << ToUtf8(AdviceValue(advice))
                       << "\n";
    }
    if (valveFailure)
        throw *valveFailure;
    return 0;
}

const CommandRegistration advise{{"advise", "advise FILE.proj", &RunAdvise, 51}};

} // namespace

} // namespace tarvio::cli
