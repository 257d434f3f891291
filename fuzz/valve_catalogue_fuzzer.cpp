// The maker list: the file as the catalogue's "manflist.xml", and each maker's valve types.
#include "core/valves/valve_catalogue.h"
#include "fuzz_support.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tarvio;
    const auto input = fuzz::AsBytes(data, size);
    fuzz::WriteInput(fuzz::ProgramFolderCopy() / "Valves" / "manflist.xml", input);
    std::vector<Text> makers;
    if (!LoadMakerList(makers))
        return 0;
    // Each maker stands on a line of its own; a UTF-16 file has half as many units as bytes.
    fuzz::Expect(makers.size() <= size / 2, "no more makers than lines");
    for (const Text& maker : makers)
        ListValveTypes(maker);
    return 0;
}
