// makers, types and valve: the valve catalogue and a valve's characteristic as the pages and
// the record windows see them.
#include "cli/advice_value.h"
#include "cli/cli_command.h"
#include "cli/global_options.h"
#include "core/common/program_folder.h"
#include "core/common/text.h"
#include "core/lang/message_catalogue.h"
#include "core/valves/presetting_advice.h"
#include "core/valves/valve.h"
#include "core/valves/valve_catalogue.h"
#include "core/valves/valve_document.h"

#include <algorithm>
#include <cstdio>

namespace tarvio::cli {

namespace {

std::string Number(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

void PrintLines(std::ostream& out, const std::vector<Text>& lines) {
    for (const Text& line : lines)
        out << ToUtf8(line) << "\n";
}

// A missing or unreadable list shows no makers, as the pages do.
int RunMakers(Invocation& invocation) {
    invocation.RejectUnknownOptions();
    invocation.ExpectArguments(0, 0);
    std::vector<Text> makers;
    LoadMakerList(makers);
    PrintLines(invocation.out, makers);
    return 0;
}

// A maker the list does not hold is an error; a listed maker without a folder has no types, as
// on the pages.
int RunTypes(Invocation& invocation) {
    invocation.RejectUnknownOptions();
    invocation.ExpectArguments(1, 1);
    const std::string& maker = invocation.Arguments()[0];
    const std::string list = PathText(ProgramFile(u"Valves/manflist.xml"));
    std::vector<Text> makers;
    if (!LoadMakerList(makers))
        throw FileFailure{"cannot read the maker list " + list};
    if (std::find(makers.begin(), makers.end(), FromUtf8(maker)) == makers.end())
        throw FileFailure{"the maker list " + list + " has no maker " + maker};
    PrintLines(invocation.out, ListValveTypes(FromUtf8(maker)));
    return 0;
}

void PrintValve(std::ostream& out, const TValve& valve) {
    const auto line = [&](std::string_view key, const std::string& value) {
        out << key << ": " << value << "\n";
    };
    line("name", ToUtf8(valve.Name));
    line("desc", ToUtf8(valve.Desc));
    line("type", std::to_string(valve.Type));
    line("presetting", Number(valve.Presetting));
    line("a01", Number(valve.A01));
    line("a02", Number(valve.A02));
    line("a03", Number(valve.A03));
    line("kv", Number(valve.Kv));
    line("flow-kv", Number(valve.FlowKv));
    line("has-presetting", HasPresetting(valve) ? "yes" : "no");
    line("controlled-flow", Number(valve.ControlledFlow));
    line("min-pressure", Number(valve.MinPressure));
    line("max-pressure", Number(valve.MaxPressure));
    line("flow-exponent", Number(valve.FlowExponent));
}

int RunValve(Invocation& invocation) {
    const std::string presetting = invocation.Take("--presetting", "0");
    const std::vector<std::string> directKv = invocation.TakeAll("--direct-kv");
    const std::vector<std::string> pressures = invocation.TakeAll("--dp");
    const std::vector<std::string> flows = invocation.TakeAll("--flow");
    invocation.RejectUnknownOptions();
    invocation.ExpectArguments(2, 2);
    const std::string& maker = invocation.Arguments()[0];
    const std::string& file = invocation.Arguments()[1];

    TValve valve;
    valve.Manufacturer = FromUtf8(maker);
    valve.Valve = FromUtf8(file);
    valve.Presetting = NumberArgument(presetting);
    const double kv = directKv.empty() ? 0 : NumberArgument(directKv.back());
    std::vector<double> pressureValues;
    for (const std::string& pressure : pressures)
        pressureValues.push_back(NumberArgument(pressure));
    const double requestedFlow = flows.empty() ? 0 : NumberArgument(flows.back());

    // The description of a direct-Kv valve and the advice are in the current language; English
    // needs no table.
    if (CurrentLanguage() != 0)
        LoadLanguage();
    if (!LoadCharacteristic(valve))
        throw FileFailure{"cannot load the valve " + file + " of " + maker};
    // As a record read does: the loaded kind's values first, then the direct Kv over them.
    if (!directKv.empty()) {
        valve.IsDirectKv = true;
        valve.DirectKv = kv;
    }
    UpdateKv(valve);
    PrintValve(invocation.out, valve);
    for (size_t i = 0; i < pressures.size(); ++i)
        invocation.out << "flow " << pressures[i] << ": "
                       << Number(FlowFromPressure(valve, pressureValues[i])) << "\n";
    // At the last pressure given; without one, the advice asks for it.
    if (!flows.empty()) {
        const double pressure = pressureValues.empty() ? 0 : pressureValues.back();
        invocation.out << "suggested-presetting: "
                       << ToUtf8(AdviceValue(SuggestPresetting(valve, pressure, requestedFlow)))
                       << "\n";
    }
    return 0;
}

const CommandRegistration makers{{"makers", "makers", &RunMakers, 40}};
const CommandRegistration types{{"types", "types MAKER", &RunTypes, 41}};
const CommandRegistration valve{
    {"valve", "valve MAKER FILE [--presetting P] [--direct-kv K] [--dp PA]... [--flow Q]",
     &RunValve, 42}};

} // namespace

} // namespace tarvio::cli
