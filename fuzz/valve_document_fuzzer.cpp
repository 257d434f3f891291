// The valve document reader: the input as a maker's valve document, loaded, its Kv worked out
// at the document's presetting range and its flow at a few pressures.
#include "core/valves/valve.h"
#include "core/valves/valve_document.h"
#include "fuzz_support.h"

#include <filesystem>

namespace {

using namespace tarvio;

constexpr double kPressures[] = {-1, 0, 1, 1000, 10000, 100000, 2000000};

void ExpectComputedValues(TValve valve) {
    for (double presetting : {valve.A01, valve.A02, (valve.A01 + valve.A02) / 2}) {
        valve.Presetting = presetting;
        UpdateKv(valve);
        for (double pressure : kPressures)
            fuzz::ExpectNumber(FlowFromPressure(valve, pressure), "FlowFromPressure");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ProgramFolderCopy(); // the languages the description of a direct Kv is looked up in
    const DocumentSource input(fuzz::AsBytes(data, size), "input.xml");
    fuzz::Reading([&] {
        TValve valve;
        valve.Manufacturer = u"Fuzz";
        valve.Valve = u"input.xml";
        valve.Presetting = 2;
        if (!LoadCharacteristic(valve, input))
            return;
        fuzz::ExpectNumber(valve.A01, "A01");
        fuzz::ExpectNumber(valve.A02, "A02");
        fuzz::ExpectNumber(valve.A03, "A03");
        for (double k : valve.K)
            fuzz::ExpectNumber(k, "K");
        fuzz::Expect((valve.Presetting >= valve.A01 && valve.Presetting <= valve.A02) ||
                         valve.Presetting == valve.A02,
                     "the presetting within the document's range");
        ExpectComputedValues(valve);
    });
    return 0;
}
