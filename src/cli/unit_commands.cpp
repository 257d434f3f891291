// text and parse: value texts of base values and base values of typed texts in the current
// pressure and flow units.
#include "cli/cli_command.h"
#include "core/common/text.h"
#include "core/units/flow.h"
#include "core/units/pressure.h"
#include "core/units/temperature.h"

#include <cstdio>

namespace tarvio::cli {

namespace {

// A quantity other than pressure or flow is treated as temperature, so the caller must have
// checked the word first, as RunText does.
Text ValueText(const std::string& quantity, double value) {
    if (quantity == "pressure")
        return PressureText(value);
    if (quantity == "flow")
        return FlowText(value);
    return TemperatureText(value);
}

int RunText(Invocation& invocation) {
    invocation.RejectUnknownOptions();
    // The quantity and at least one value; SIZE_MAX leaves the number of values open.
    invocation.ExpectArguments(2, SIZE_MAX);
    const auto& arguments = invocation.Arguments();
    const std::string& quantity = arguments.front();
    if (quantity != "pressure" && quantity != "flow" && quantity != "temperature")
        throw UsageError{"text takes pressure, flow or temperature, not '" + quantity + "'"};
    // All arguments are converted before the first line is printed, so an exception from
    // NumberArgument leaves no partial output.
    std::vector<double> values;
    for (size_t i = 1; i < arguments.size(); ++i)
        values.push_back(NumberArgument(arguments[i]));
    for (double value : values)
        invocation.out << ToUtf8(ValueText(quantity, value)) << "\n";
    return 0;
}

int RunParse(Invocation& invocation) {
    invocation.RejectUnknownOptions();
    invocation.ExpectArguments(2, SIZE_MAX);
    const auto& arguments = invocation.Arguments();
    const std::string& quantity = arguments.front();
    if (quantity != "pressure" && quantity != "flow")
        throw UsageError{"parse takes pressure or flow, not '" + quantity + "'"};
    for (size_t i = 1; i < arguments.size(); ++i) {
        const Text typed = FromUtf8(arguments[i]);
        // Copied anew for each argument, so whatever a parser does to its copy carries over
        // neither to the next text nor to CurrentPressure and CurrentFlow.
        PressureValue pressure = CurrentPressure;
        FlowValue flow = CurrentFlow;
        const double value =
            quantity == "pressure" ? PressureFromText(pressure, typed) : FlowFromText(flow, typed);
        char line[64];
        // At most ten significant digits, trailing zeros dropped: 2.50 prints as 2.5 and a third
        // as 0.3333333333, and 64 characters hold any double in this form.
        std::snprintf(line, sizeof line, "%.10g", value);
        invocation.out << line << "\n";
    }
    return 0;
}

const CommandRegistration text{{"text", "text pressure|flow|temperature VALUE...", &RunText, 30}};
const CommandRegistration parse{{"parse", "parse pressure|flow TEXT...", &RunParse, 31}};

} // namespace

} // namespace tarvio::cli
