/*
 * Tests the makers, types and valve commands, mostly against small catalogues written for one
 * test. CatalogueFolder writes the XML files and then runs the program with that folder as both
 * its data and its settings folder. The expected texts fix the order of lists, the way file names
 * become valve names, the pressure limits of flows and the exit status: 1 for a valve that cannot
 * be loaded, 2 for wrong usage.
 */
#include "support/cli_run.h"
#include "support/test_folders.h"

#include <gtest/gtest.h>

namespace tarvio::test {
namespace {

// Runs with a user data folder without settings, so the user's chosen language plays no part.
CliResult RunWithSettingsIn(const std::filesystem::path& folder,
                            const std::vector<std::string>& arguments) {
    // Both variables are set because the settings folder is found through XDG_CONFIG_HOME on Linux
    // and through APPDATA on Windows.
    return RunCli(arguments, {"XDG_CONFIG_HOME=" + folder.string(), "APPDATA=" + folder.string()});
}

// A program folder with a small catalogue of its own.
class CatalogueFolder {
public:
    void Write(const std::string& relative, const std::vector<std::string>& lines) {
        std::string text =
            "<?xml version = \"1.0\" encoding = \"UNICODE\" standalone = \"yes\"?>\n";
        for (const std::string& line : lines)
            text += line + "\n";
        const std::filesystem::path path = folder_ / "Valves" / relative;
        std::filesystem::create_directories(path.parent_path());
        WriteBytes(path, Utf16Le(text));
    }
    void WriteValve(const std::string& relative, const std::vector<std::string>& elements) {
        std::vector<std::string> lines = {"<Valve>"};
        for (const std::string& element : elements)
            lines.push_back("\t" + element);
        lines.push_back("</Valve>");
        Write(relative, lines);
    }
    // The shipped language files, so that a language other than English can be chosen.
    void CopyLanguages() const {
        std::filesystem::copy(BuiltProgramFolder() / "language", folder_ / "language");
    }
    std::filesystem::path Path() const { return folder_.Path(); }
    // The list is taken by value because the --data option is put in front of the command.
    CliResult Run(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), {"--data", folder_.Path().string()});
        return RunWithSettingsIn(folder_.Path(), arguments);
    }

private:
    ScratchFolder folder_;
};

TEST(MakersCommand, PrintsTheMakersInDocumentOrder) {
    CatalogueFolder catalogue;
    catalogue.Write("manflist.xml", {"<Makers>", "\t<Name>Zed</Name>", "\t<Name>Älpha</Name>",
                                     "\t<Name>Zed</Name>", "</Makers>"});
    const CliResult result = catalogue.Run({"makers"});
    EXPECT_EQ(result.status, 0);
    // Names are neither sorted nor merged: Zed comes first and is printed twice.
    EXPECT_EQ(result.out, "Zed\nÄlpha\nZed\n");
}

TEST(MakersCommand, WithoutAListPrintsNothing) {
    CatalogueFolder catalogue;
    const CliResult result = catalogue.Run({"makers"});
    // A catalogue without manflist.xml counts as an empty one, not as an error.
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
}

TEST(TypesCommand, PrintsTheTypeNamesInTheCataloguesOrder) {
    CatalogueFolder catalogue;
    catalogue.Write("manflist.xml", {"<Makers>", "\t<Name>Maker</Name>", "</Makers>"});
    for (const char* file : {"b.xml", "DN15_20.xml", "A 1#2.xml", "_c.XML", "notes.txt"})
        catalogue.WriteValve(std::string("Maker/") + file, {"<Type>2</Type>"});
    const CliResult result = catalogue.Run({"types", "Maker"});
    EXPECT_EQ(result.status, 0);
    // The extension is dropped whatever its case, # becomes a double quote and _ a slash, and
    // notes.txt is left out. The order ignores case, as b stands between A and DN. The name /c
    // comes last although a slash sorts before letters, so the order is not that of the printed
    // names.
    EXPECT_EQ(result.out, "A 1\"2\nb\nDN15/20\n/c\n");
}

TEST(TypesCommand, OfAListedMakerWithoutAFolderOrUnsafePrintsNothing) {
    CatalogueFolder catalogue;
    // These valves exist so that a maker name such as "Maker/Inner" or "../Valves/Maker" would
    // have something to print if it were followed as a path.
    catalogue.WriteValve("Maker/One.xml", {"<Type>2</Type>"});
    catalogue.WriteValve("Maker/Inner/Two.xml", {"<Type>2</Type>"});
    const std::vector<std::string> makers = {"Missing",        "", "..", ".", "Maker/Inner",
                                             "../Valves/Maker"};
    // The names are put in the list as well, so an empty result cannot be explained by the maker
    // being unlisted.
    std::vector<std::string> list = {"<Makers>"};
    for (const std::string& maker : makers)
        list.push_back("\t<Name>" + maker + "</Name>");
    list.push_back("</Makers>");
    catalogue.Write("manflist.xml", list);
    for (const std::string& maker : makers) {
        const CliResult result = catalogue.Run({"types", maker});
        EXPECT_EQ(result.status, 0) << maker;
        EXPECT_EQ(result.out, "") << maker;
    }
}

TEST(ValveCommand, PrintsTheLoadedValveAndItsFlows) {
    CatalogueFolder catalogue;
    catalogue.WriteValve("Maker/PICV 1_2#.xml",
                         {"<Type>16</Type>", "<A01>1</A01>", "<A02>5</A02>", "<A03>2</A03>",
                          "<K01>20</K01>", "<K02>55</K02>", "<K06>40</K06>", "<K07>70</K07>",
                          "<K11>60</K11>", "<K12>60</K12>", "<K15>60000</K15>",
                          "<K16>10000</K16>"});
    // The pressures lie on and just inside both limits, followed by zero and a negative value.
    const CliResult result = catalogue.Run({"valve", "Maker", "PICV 1_2#.xml", "--presetting", "3",
                                            "--dp", "1e4", "--dp", "10001", "--dp", "59999", "--dp",
                                            "60000", "--dp", "0", "--dp", "-1"});
    EXPECT_EQ(result.status, 0) << result.err;
    // The limits come from K16 and K15 and are themselves excluded: 10000 and 60000 give -1000,
    // the mark for no valid flow, while 10001 and 59999 give the controlled flow of 250. Zero
    // pressure gives zero flow. The label repeats the argument as typed, so 1e4 is not rewritten
    // as 10000.
    EXPECT_EQ(result.out, "name: PICV 1/2\"\n"
                          "desc: Maker - PICV 1/2\"\n"
                          "type: 16\n"
                          "presetting: 3\n"
                          "a01: 1\n"
                          "a02: 5\n"
                          "a03: 2\n"
                          "kv: 1\n"
                          "flow-kv: 1\n"
                          "has-presetting: yes\n"
                          "controlled-flow: 250\n"
                          "min-pressure: 10000\n"
                          "max-pressure: 60000\n"
                          "flow-exponent: 0\n"
                          "flow 1e4: -1000\n"
                          "flow 10001: 250\n"
                          "flow 59999: 250\n"
                          "flow 60000: -1000\n"
                          "flow 0: 0\n"
                          "flow -1: -1000\n");
}

TEST(ValveCommand, GivenADirectKvFlowsThroughThatKv) {
    CatalogueFolder catalogue;
    catalogue.WriteValve("Maker/Limiter.xml",
                         {"<Desc>Flow limiter</Desc>", "<Type>6</Type>", "<A01>10</A01>",
                          "<A02>100</A02>", "<K01>1e9</K01>", "<K11>300</K11>", "<K16>1.6</K16>"});
    const CliResult result = catalogue.Run({"valve", "Maker", "Limiter.xml", "--presetting", "120",
                                            "--direct-kv", "2.5", "--dp", "10000"});
    EXPECT_EQ(result.status, 0) << result.err;
    // The presetting of 120 is cut to 100, the upper end given by A02. The flow follows from the
    // direct Kv alone: 2.5 times the square root of 10000/100000, times 1000, is 790.569415 l/h.
    // The loaded minimum pressure of 1e9 is still printed but does not stop that flow.
    EXPECT_EQ(result.out, "name: Limiter\n"
                          "desc: Flow limiter\n"
                          "type: 6\n"
                          "presetting: 100\n"
                          "a01: 10\n"
                          "a02: 100\n"
                          "a03: 1000\n"
                          "kv: 2.5\n"
                          "flow-kv: 2.5\n"
                          "has-presetting: no\n"
                          // The loaded kind's values stay, as after a record read.
                          "controlled-flow: 300\n"
                          "min-pressure: 1000000000\n"
                          "max-pressure: 0\n"
                          "flow-exponent: 0\n"
                          "flow 10000: 790.569415\n");
}

TEST(ValveCommand, ShowsAShippedValve) {
    const ScratchFolder settings;
    // The shipped catalogue is used here, while the settings folder is an empty scratch folder.
    const CliResult result = RunWithSettingsIn(
        settings.Path(), {"--data", BuiltProgramFolder().string(), "valve", "Velmora",
                          "Kv direct.xml", "--presetting", "2.5", "--dp", "10000"});
    EXPECT_EQ(result.status, 0) << result.err;
    // Single lines are searched for, so the test does not depend on the rest of the output. This
    // type takes the presetting itself as the Kv, and 2.5 therefore gives the same 790.569415 as a
    // direct Kv of 2.5.
    EXPECT_NE(result.out.find("type: 10\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("desc: Direct Kv\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("has-presetting: no\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("\nflow 10000: 790.569415\n"), std::string::npos) << result.out;
}

TEST(ValveCommand, DescribesADirectKvValveInTheChosenLanguage) {
    CatalogueFolder catalogue;
    catalogue.CopyLanguages();
    catalogue.WriteValve("Maker/Kv.xml", {"<Type>10</Type>"});
    // The program is asked for the translation first, so the test does not hold a copy of the
    // German text.
    const CliResult translated = catalogue.Run({"--language", "1", "translate", "Direct Kv"});
    ASSERT_EQ(translated.status, 0) << translated.err;
    // If the text came back untranslated, the comparison below would pass without proving
    // anything.
    ASSERT_NE(translated.out, "Direct Kv\n");
    const CliResult result = catalogue.Run({"--language", "1", "valve", "Maker", "Kv.xml"});
    EXPECT_EQ(result.status, 0) << result.err;
    // The translated output ends with a line feed, so the match covers the description to the end
    // of its line.
    EXPECT_NE(result.out.find("\ndesc: " + translated.out), std::string::npos) << result.out;
    // A text that has its translation is not listed as one still to translate.
    const std::string todo = ReadBytes(catalogue.Path() / "language" / "messages_de.txt.todo");
    EXPECT_EQ(todo.find(Utf16Le("Direct Kv", false)), std::string::npos);
}

TEST(ValveCommand, OfAValveThatCannotBeLoadedFails) {
    CatalogueFolder catalogue;
    catalogue.WriteValve("Maker/One.xml", {"<Type>2</Type>", "<K16>1</K16>"});
    catalogue.WriteValve("Maker/Inner/Two.xml", {"<Type>2</Type>", "<K16>1</K16>"});
    // The cases are a missing file, a name without its extension, a file in a subfolder, a path
    // that climbs out of the maker's folder and an empty maker. Inner/Two.xml and the file reached
    // through ".." do exist, so they must be refused for the way they are named.
    for (const auto& [maker, file] :
         std::vector<std::pair<std::string, std::string>>{{"Maker", "Missing.xml"},
                                                          {"Maker", "One"},
                                                          {"Maker", "Inner/Two.xml"},
                                                          {"..", "Valves/Maker/One.xml"},
                                                          {"", "One.xml"}}) {
        const CliResult result = catalogue.Run({"valve", maker, file});
        EXPECT_EQ(result.status, 1) << maker << " " << file;
        EXPECT_EQ(result.out, "") << maker << " " << file;
        // The error has to contain the file name as it was given.
        EXPECT_NE(result.err.find(file), std::string::npos) << result.err;
    }
}

TEST(ValveCommand, WithATypeThatIsNotAnIntegerPrintsTheError) {
    CatalogueFolder catalogue;
    // The text starts with a digit, which shows that the whole of it must be an integer and that 6
    // is not taken from 6a.
    catalogue.WriteValve("Maker/Bad.xml", {"<Type>6a</Type>"});
    const CliResult result = catalogue.Run({"valve", "Maker", "Bad.xml"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    // Unlike a number mistyped on the command line, a bad number in a valve file is status 1, and
    // the message gives the file, line and element.
    EXPECT_EQ(result.err, "'6a' is not a valid integer value (" +
                              (catalogue.Path() / "Valves" / "Maker" / "Bad.xml").string() +
                              ", line 3: <Type>)\n");
}

TEST(ValveCommand, WithANumberThatIsNotOneIsWrongUsage) {
    CatalogueFolder catalogue;
    catalogue.WriteValve("Maker/One.xml", {"<Type>2</Type>", "<K16>1</K16>"});
    // Numbers on the command line take a decimal point whatever the language, so 2,5 is refused
    // for all three options before the valve is printed.
    for (const char* option : {"--presetting", "--direct-kv", "--dp"}) {
        const CliResult result = catalogue.Run({"valve", "Maker", "One.xml", option, "2,5"});
        EXPECT_EQ(result.status, 2) << option;
        EXPECT_EQ(result.out, "") << option;
    }
    // Leaving out the file name is wrong usage too, not a valve that cannot be loaded.
    EXPECT_EQ(catalogue.Run({"valve", "Maker"}).status, 2);
}

} // namespace
} // namespace tarvio::test
