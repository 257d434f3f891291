// libFuzzer target over every reader that takes bytes from outside: project files, valve
// documents, the maker list, translation files and master lists, INI files, typed numbers and
// dates. The first byte of an input chooses the reader; the rest is the file.
#include "common/error.h"
#include "common/number.h"
#include "common/program_folder.h"
#include "documents/ini_file.h"
#include "lang/translation_file.h"
#include "project/project_file.h"
#include "units/date_text.h"
#include "valves/valve.h"
#include "valves/valve_catalogue.h"
#include "valves/valve_document.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using namespace tarvio;

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        auto path =
            std::filesystem::temp_directory_path() / ("tarvio-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path / "Valves" / "Maker");
        SetProgramFolder(path / "");
        return path;
    }();
    return folder;
}

void Write(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::u16string Units(std::string_view bytes) {
    std::u16string units(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                         static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    return units;
}

void Read(uint8_t reader, std::string_view bytes) {
    switch (reader % 7) {
    case 0: {
        Write(Folder() / "fuzz.proj", bytes);
        TProject project;
        ReadProject(Folder() / "fuzz.proj", project);
        break;
    }
    case 1: {
        Write(Folder() / "Valves" / "Maker" / "fuzz.xml", bytes);
        TValve valve;
        valve.Manufacturer = u"Maker";
        valve.Valve = u"fuzz.xml";
        LoadCharacteristic(valve);
        UpdateKv(valve);
        FlowFromPressure(valve, 10000);
        break;
    }
    case 2: {
        Write(Folder() / "Valves" / "manflist.xml", bytes);
        std::vector<Text> makers;
        LoadMakerList(makers);
        break;
    }
    case 3:
        ReadTranslations(Units(bytes));
        ReadMasterTexts(Units(bytes));
        break;
    case 4:
        IniFile::FromBytes(bytes).ReadInteger(u"Units", u"Flow", 1);
        break;
    case 5:
        ParseNumber(Units(bytes));
        ConvertInt(Units(bytes));
        break;
    case 6:
        NormaliseDateText(Units(bytes));
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    try {
        Read(data[0], std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    } catch (const Error&) {
        // A conversion error is the reader's answer to a bad integer, not a fault.
    }
    return 0;
}
