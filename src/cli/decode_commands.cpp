// decode: a memory image of the instrument decoded, as a read from the instrument decodes it,
// into a record written as the records window's Save writes it.
#include "cli/cli_command.h"
#include "cli/global_options.h"
#include "core/common/file_bytes.h"
#include "core/common/number.h"
#include "core/documents/ini_file.h"
#include "core/records/memory_image.h"
#include "core/records/memory_image_decoder.h"
#include "core/records/record_file.h"
#include "core/records/record_header.h"
#include "core/valves/process_valves.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace tarvio::cli {

namespace {

constexpr std::u16string_view kSection = u"Header";

// The [Header] section of a header file; a missing key leaves the field of a fresh header.
class HeaderFile {
public:
    HeaderFile(IniFile ini, std::string name) : ini_(std::move(ini)), name_(std::move(name)) {
        // The parameters have been moved from by now, so the check and its message must use the
        // members.
        if (!ini_.HasSection(kSection))
            throw FileFailure{name_ + " has no [" + ToUtf8(kSection) + "] section"};
    }

    // A key without which the record would be wrong.
    void Require(std::u16string_view key) const {
        // Only the presence of the key is checked here; its range is left to the IntegerField call
        // that follows.
        if (!ini_.Value(kSection, key))
            throw FileFailure{name_ + ": " + ToUtf8(key) + " is missing"};
    }

    void TextField(std::u16string_view key, Text& field) const {
        if (const auto value = ini_.Value(kSection, key))
            field = *value;
    }

    template <typename T>
    void IntegerField(std::u16string_view key, T& field, int32_t lowest, int32_t highest) const {
        const auto value = ini_.Value(kSection, key);
        if (!value)
            return;
        // The range is checked on the 32-bit number before the cast, because a field may be
        // narrower and would silently wrap; the bounds passed in must therefore fit T. A Month of
        // 13 with the bounds 1..12 ends in the message: HEADER.ini: Month '13' is not an integer
        // 1..12.
        const std::optional<int32_t> number = ConvertInt(*value);
        if (!number || *number < lowest || *number > highest)
            Fail(key, *value,
                 "an integer " + std::to_string(lowest) + ".." + std::to_string(highest));
        field = static_cast<T>(*number);
    }

    void RealField(std::u16string_view key, double& field) const {
        const auto value = ini_.Value(kSection, key);
        if (!value)
            return;
        const std::string text = ToUtf8(*value);
        const char* begin = text.c_str();
        char* end = nullptr;
        const double number = std::strtod(begin, &end);
        // strtod stops at the first character it cannot use, so end must reach the end of the
        // text: 2.5x is refused. An empty text would pass that test with end equal to begin and
        // needs its own. isfinite refuses inf, nan and overflows such as 1e999. The decimal sign
        // is a point, since ApplyGlobalOptions leaves the C locale in force.
        if (text.empty() || end != begin + text.size() || !std::isfinite(number))
            Fail(key, *value, "a number");
        field = number;
    }

private:
    [[noreturn]] void Fail(std::u16string_view key, const Text& value,
                           const std::string& expected) const {
        throw FileFailure{name_ + ": " + ToUtf8(key) + " '" + ToUtf8(value) + "' is not " +
                          expected};
    }

    IniFile ini_;
    std::string name_;
};

TRecordHeader ReadHeader(const std::string& name, size_t imageSize) {
    const auto bytes = ReadFileBytes(ArgumentPath(name));
    if (!bytes)
        throw FileFailure{"cannot read " + name};
    const HeaderFile file(IniFile::FromBytes(*bytes), name);
    // The fields start from the defaults of TRecordHeader, and each call below replaces one only
    // when its key is there.
    TRecordHeader header;
    file.TextField(u"Maker", header.Maker);
    file.TextField(u"Valve", header.Valve);
    file.RealField(u"Presetting", header.Presetting);
    file.TextField(u"Place", header.Place);
    file.TextField(u"Description", header.Description);
    file.IntegerField(u"ChannelFlags", header.ChannelFlags, 0, 255);
    // Every sample's date is counted on from the start month.
    file.Require(u"Month");
    file.IntegerField(u"Month", header.Month, 1, 12);
    file.IntegerField(u"Year", header.Year, 0, 255);
    file.RealField(u"DirectKv", header.DirectKv);
    // The image's size is the default and a key ImageEnd overrides it, so this must come before
    // the IntegerField call. The cap keeps the 16-bit field from wrapping: a size of 65536 becomes
    // 65535 instead of 0.
    header.ImageEnd = static_cast<uint16_t>(std::min<size_t>(imageSize, 65535));
    file.IntegerField(u"ImageEnd", header.ImageEnd, 0, 65535);
    file.TextField(u"SensorSerialNumber", header.SensorSerialNumber);
    return header;
}

// The image from offset 0; the rest of the buffer stays zero.
size_t ReadImage(const std::string& name, MemoryImage& image) {
    const auto bytes = ReadFileBytes(ArgumentPath(name));
    if (!bytes)
        throw FileFailure{"cannot read " + name};
    // std::copy checks no bounds, so an image too large for the buffer has to be refused before
    // it.
    if (bytes->size() > MemoryImage::kAddressable)
        throw FileFailure{name + " holds more than " + std::to_string(MemoryImage::kAddressable) +
                          " bytes"};
    std::copy(bytes->begin(), bytes->end(), image.Bytes().begin());
    return bytes->size();
}

int RunDecode(Invocation& invocation) {
    // Both options are taken before RejectUnknownOptions, which refuses whatever no Take has asked
    // for by then.
    const std::string headerName = invocation.Take("--header");
    const std::string output = invocation.Take("--output");
    invocation.RejectUnknownOptions();
    invocation.ExpectArguments(1, 1);
    if (headerName.empty() || output.empty())
        throw UsageError{"decode needs --header and --output"};
    // Loading a valve and naming a direct Kv look texts up.
    LoadLanguage();
    MemoryImage image;
    // The image is read before the header because its size is the header's default ImageEnd.
    const size_t size = ReadImage(invocation.Arguments()[0], image);
    // The header goes into the shared RecordHeader, not a local one, and the decoder is then given
    // that same object.
    RecordHeader = ReadHeader(headerName, size);
    RecordModel record;
    DecodeMemoryImage(image, RecordHeader, CurrentValve, record);
    // The final name is worked out once, so the file written and the file named in a failure
    // message are the same.
    const std::filesystem::path target = RecordFilePath(ArgumentPath(output));
    WriteOrFail(target, [&] { return WriteRecordFile(target, record); });
    return 0;
}

const CommandRegistration decode{
    {"decode", "decode IMAGE.bin --header HEADER.ini --output OUT.reco", &RunDecode, 65}};

} // namespace

} // namespace tarvio::cli
