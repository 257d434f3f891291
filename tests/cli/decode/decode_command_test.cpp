/*
 * Tests the decode command, which turns an instrument's memory image and a header file into a
 * record document. Helpers build the image byte by byte: an empty stretch, then samples of a time
 * stamp and the instrument's floats. One test compares a whole record, one varies the header's
 * keys and looks for parts of the result, and one checks the messages and statuses for bad input.
 * Each run gets its files and settings from the fixture's scratch folder.
 */
#include "support/cli_run.h"
#include "support/test_folders.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tarvio {
namespace {

using test::CliResult;

// The samples start at this offset in the image, so an ImageEnd of the same value leaves none.
constexpr size_t kFirstSample = 4760;

// The instrument's float of a single: exponent byte first, then sign and mantissa.
std::string DeviceFloat(float value) {
    // The exponent straddles two bytes in the usual layout; the shift by 23 gathers it, and the
    // cast drops the sign above it. 10000 is 461C4000 and becomes 8C 1C 40 00; -3.25 is C0500000
    // and becomes 80 D0 00 00, its sign now heading the second byte.
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    return {static_cast<char>(bits >> 23),
            static_cast<char>((bits >> 24 & 0x80u) | (bits >> 16 & 0x7Fu)),
            static_cast<char>(bits >> 8), static_cast<char>(bits)};
}

std::string Sample(int hour, int minute, int second, int day) {
    // The stamp holds seconds, minutes, hours and the day only; month and year have to come from
    // the header.
    return {static_cast<char>(second), static_cast<char>(minute), static_cast<char>(hour),
            static_cast<char>(day)};
}

// Two samples of pressure and temperature across the turn of the year.
std::string Image() {
    // Each sample takes 12 bytes, a stamp and two floats, so the image is 4760 + 24 = 4784 bytes
    // long. The day falls from 31 to 1 between the samples, which is the sign of a new month.
    return std::string(kFirstSample, '\0') + Sample(14, 5, 37, 31) + DeviceFloat(10000) +
           DeviceFloat(21.5f) + Sample(14, 5, 38, 1) + DeviceFloat(0.1f) + DeviceFloat(-3.25f);
}

// Month and year belong to the first sample: with 12 and 25 the record starts on 31.12.2025 and
// the second sample falls on 1.1.2026.
const std::string kHeader = "[Header]\n"
                            "Maker=Calidor\n"
                            "Valve=Orifice DN40.xml\n"
                            "Place=Kotelna 2\n"
                            "Description=Okruh 3\n"
                            "ChannelFlags=7\n"
                            "Month=12\n"
                            "Year=25\n"
                            "SensorSerialNumber=SN-0042\n";

class DecodeCommand : public testing::Test {
protected:
    CliResult Cli(const std::vector<std::string>& words) const {
        // Both variables are set because Windows programs look for their settings under APPDATA
        // and others under XDG_CONFIG_HOME.
        const std::string settings = (folder / "settings").string();
        return test::RunCli(words, {"XDG_CONFIG_HOME=" + settings, "APPDATA=" + settings});
    }
    std::string Path(const std::string& name) const { return (folder / name).string(); }
    // Writes the file and returns its path, so that a test can create an input right inside the
    // list of arguments. A second call with the same name replaces the first file.
    std::string File(const std::string& name, const std::string& bytes) const {
        test::WriteBytes(folder / name, bytes);
        return Path(name);
    }
    std::string Decoded(const std::string& name = "out.reco") const {
        return test::ReadBytes(folder / name);
    }
    // For parts from the middle of a record, which are encoded with the flag off, unlike the whole
    // document compared in the first test.
    static std::string Utf16(const std::string& text) { return test::Utf16Le(text, false); }

    test::ScratchFolder folder;
};

TEST_F(DecodeCommand, WritesTheDecodedRecordAsSaveWritesIt) {
    // The output is named without its extension, yet the record is read from out.reco: the command
    // adds it.
    const CliResult result = Cli({"decode", File("image.bin", Image()), "--header",
                                  File("header.ini", kHeader), "--output", Path("out")});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    // The flows follow from a Kv of 21: 10000 Pa is 0.1 bar, and 21 × √0.1 × 1000 = 6640.78 l/h.
    // The 0.1 is stored as a single, so its nearest value, 0.100000001490116, shows in the
    // pressure and carries over into the flow of the second sample.
    EXPECT_EQ(
        Decoded("out.reco"),
        test::Utf16Le("<?xml version = \"1.0\" encoding = \"UNICODE\" standalone = \"yes\"?>\n"
                      "<Record>\n"
                      "\t<Device>Tarvio</Device>\n"
                      "\t<Version>15.0.0</Version>\n"
                      "\t<Place>Kotelna 2</Place>\n"
                      "\t<Description>Okruh 3</Description>\n"
                      "\t<Date>31.12.2025</Date>\n"
                      "\t<Count>2</Count>\n"
                      "\t<Manufacturer>Calidor</Manufacturer>\n"
                      "\t<Valve>Orifice DN40.xml</Valve>\n"
                      "\t<Presetting>0.000000</Presetting>\n"
                      "\t<IsDirectKv>0</IsDirectKv>\n"
                      "\t<DirectKv>0.000000</DirectKv>\n"
                      "\t<Options>7</Options>\n"
                      "\t<SensorSN>SN-0042</SensorSN>\n"
                      "\t<Records>\n"
                      "\t\t<Measure>\n"
                      "\t\t\t<Date>31.12.2025</Date>\n"
                      "\t\t\t<Time>14:05:37</Time>\n"
                      "\t\t\t<Pressure>10000</Pressure>\n"
                      "\t\t\t<Flow>6640.7830863536</Flow>\n"
                      "\t\t\t<Temperature>21.5</Temperature>\n"
                      "\t\t</Measure>\n"
                      "\t\t<Measure>\n"
                      "\t\t\t<Date>1.1.2026</Date>\n"
                      "\t\t\t<Time>14:05:38</Time>\n"
                      "\t\t\t<Pressure>0.100000001490116</Pressure>\n"
                      "\t\t\t<Flow>21.0000001564622</Flow>\n"
                      "\t\t\t<Temperature>-3.25</Temperature>\n"
                      "\t\t</Measure>\n"
                      "\t</Records>\n"
                      "</Record>\n"));
}

TEST_F(DecodeCommand, HeaderKeysChooseTheLayoutTheEndAndTheValve) {
    const std::string image = File("image.bin", Image());
    // The flags decide how long a sample is. With 1 it has a stamp and the pressure, 8 bytes, so
    // the 24 bytes of samples read as three; with 3 the temperature makes it 12. An ImageEnd of
    // 4761, one byte into the first sample, already counts that sample whole. Section and key
    // names may be in lower case, and a missing year gives 2000. The direct Kv of 2.5 gives 2.5 ×
    // √0.1 × 1000 = 790.57 l/h.
    const struct {
        std::string header;
        std::vector<std::string> options;
        std::vector<std::string> present; // UTF-8 parts of the written record
    } cases[] = {
        // Without ImageEnd the image ends with the file, and a missing key is a fresh header's.
        {"[Header]\nChannelFlags=1\nMonth=12\n",
         {},
         {"<Count>3</Count>", "<Date>31.12.2000</Date>", "<Pressure>10000</Pressure>",
          "<Flow>0</Flow>"}},
        {"[Header]\nChannelFlags=3\nImageEnd=4760\nMonth=1\n",
         {},
         {"<Count>0</Count>", "<Records>\n\t</Records>"}},
        {"[header]\nchannelflags=3\nimageend=4761\nmonth=1\nyear=0\n",
         {},
         {"<Count>1</Count>", "<Date>31.1.2000</Date>", "<Temperature>21.5</Temperature>"}},
        // A direct Kv drives the flows; a valve that cannot be loaded computes none.
        {"[Header]\nChannelFlags=13\nDirectKv=2.5\nPresetting=-1\nMonth=1\n",
         {},
         {"<IsDirectKv>1</IsDirectKv>", "<DirectKv>2.500000</DirectKv>",
          "<Flow>790.569415042095</Flow>", "<Presetting>-1.000000</Presetting>"}},
        {"[Header]\nChannelFlags=5\nMaker=Calidor\nValve=Missing.xml\nMonth=1\n",
         {},
         {"<Flow>0</Flow>"}},
        {kHeader, {"--decimal-separator", ","}, {"<Pressure>0,100000001490116</Pressure>"}},
    };
    for (const auto& c : cases) {
        // Options such as the decimal separator go before the command word.
        std::vector<std::string> words = c.options;
        for (const std::string& word :
             {std::string("decode"), image, std::string("--header"), File("header.ini", c.header),
              std::string("--output"), Path("out.reco")})
            words.push_back(word);
        const CliResult result = Cli(words);
        // The output file is the same for each case, so the run must have succeeded before it is
        // read; otherwise the record of the case before would be examined.
        ASSERT_EQ(result.status, 0) << c.header << result.err;
        const std::string decoded = Decoded();
        for (const std::string& part : c.present)
            EXPECT_NE(decoded.find(Utf16(part)), std::string::npos) << c.header << ": " << part;
    }
}

TEST_F(DecodeCommand, BadInputGivesAMessageAndWritesNothing) {
    const std::string image = File("image.bin", Image());
    const std::string header = File("header.ini", kHeader);
    // The files are numbered as the cases below are built. A braced list is evaluated from left to
    // right, so the first call writes bad1.ini and the message beside it can name that file.
    int files = 0;
    const auto bad = [&](const std::string& text) {
        // A key given first wins over the month that comes after it.
        return File("bad" + std::to_string(++files) + ".ini", "[Header]\n" + text + "Month=12\n");
    };
    // Each case spoils one thing: a file that is missing, an image one byte over the limit of
    // 65536, a value outside its range or in a form not accepted, such as hexadecimal, a decimal
    // comma or infinity, and last a folder that does not exist. The messages name the file as well
    // as the key with its text and range.
    const struct {
        std::vector<std::string> words;
        std::string message;
    } cases[] = {
        {{"decode", Path("missing.bin"), "--header", header, "--output", Path("out.reco")},
         "tarvio-cli: cannot read " + Path("missing.bin") + "\n"},
        {{"decode", image, "--header", Path("missing.ini"), "--output", Path("out.reco")},
         "tarvio-cli: cannot read " + Path("missing.ini") + "\n"},
        {{"decode", File("big.bin", std::string(65537, '\0')), "--header", header, "--output",
          Path("out.reco")},
         "tarvio-cli: " + Path("big.bin") + " holds more than 65536 bytes\n"},
        {{"decode", image, "--header", bad("ChannelFlags=256\n"), "--output", Path("out.reco")},
         "tarvio-cli: " + Path("bad1.ini") + ": ChannelFlags '256' is not an integer 0..255\n"},
        {{"decode", image, "--header", bad("Month=-1\n"), "--output", Path("out.reco")},
         "tarvio-cli: " + Path("bad2.ini") + ": Month '-1' is not an integer 1..12\n"},
        {{"decode", image, "--header", bad("Year=2025\n"), "--output", Path("out.reco")},
         "tarvio-cli: " + Path("bad3.ini") + ": Year '2025' is not an integer 0..255\n"},
        {{"decode", image, "--header", bad("ImageEnd=65536\n"), "--output", Path("out.reco")},
         "tarvio-cli: " + Path("bad4.ini") + ": ImageEnd '65536' is not an integer 0..65535\n"},
        {{"decode", image, "--header", bad("ImageEnd=0x100\n"), "--output", Path("out.reco")},
         "tarvio-cli: " + Path("bad5.ini") + ": ImageEnd '0x100' is not an integer 0..65535\n"},
        {{"decode", image, "--header", bad("Presetting=3,5\n"), "--output", Path("out.reco")},
         "tarvio-cli: " + Path("bad6.ini") + ": Presetting '3,5' is not a number\n"},
        {{"decode", image, "--header", bad("DirectKv=inf\n"), "--output", Path("out.reco")},
         "tarvio-cli: " + Path("bad7.ini") + ": DirectKv 'inf' is not a number\n"},
        {{"decode", image, "--header", header, "--output", Path("no folder/out")},
         "tarvio-cli: cannot write " + Path("no folder/out.reco") +
             ": No such file or directory\n"},
    };
    for (const auto& c : cases) {
        // Bad input ends with status 1 and exactly one message.
        const CliResult result = Cli(c.words);
        EXPECT_EQ(result.status, 1) << c.message;
        EXPECT_EQ(result.err, c.message);
        // The folder is shared by the cases, so a record left by any of them would also be noticed
        // in those after it.
        EXPECT_FALSE(std::filesystem::exists(folder / "out.reco")) << c.message;
    }
    // Wrong command lines end with status 2 instead: the header or the output is missing, the
    // image is missing, there is a word too many, or an option is given that decode does not take.
    for (const std::string& line :
         {"decode " + image, "decode " + image + " --header " + header,
          "decode " + image + " --output out.reco", "decode --header " + header + " --output o",
          "decode " + image + " x --header " + header + " --output o",
          "decode " + image + " --header " + header + " --output o --format csv"})
        EXPECT_EQ(Cli(test::ShellWords(line)).status, 2) << line;
}

} // namespace
} // namespace tarvio
