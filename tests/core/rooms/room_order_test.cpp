#include "core/rooms/source_includes.h"
#include "support/test_folders.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace tarvio {
namespace {

namespace fs = std::filesystem;

// The core's rooms, each with the rooms below it, from which alone it may include.
std::map<std::string, std::set<std::string>> RoomsBelow() {
    const std::vector<std::string> chain = {"common",  "documents",    "lang",   "units",
                                            "project", "valves",       "output", "balancing",
                                            "records", "quickrecords", "main"};
    std::map<std::string, std::set<std::string>> below;
    for (size_t i = 0; i < chain.size(); ++i)
        below[chain[i]] = std::set<std::string>(chain.begin(), chain.begin() + i);
    below["settings"] = {"common", "documents", "lang", "units"};
    return below;
}

// The room an include names through the one include root: "lang" of "core/lang/a.h"; the first
// folder of any other ("gui" of "gui/main/x.h"), which is no room of the core.
std::string IncludedRoom(const std::string& included) {
    const std::string first = test::FirstFolder(included);
    return first == "core" ? test::FirstFolder(included.substr(first.size() + 1)) : first;
}

// "file includes core/room/name.h" for every include of a room that is not the file's own and not
// below it, an unknown room included; sorted.
std::vector<std::string> IncludesFromAbove(const fs::path& core) {
    static const std::regex roomName("[a-z_]+");
    const auto below = RoomsBelow();
    std::vector<std::string> wrong;
    for (const test::SourceInclude& include : test::SourceIncludes(core)) {
        const std::string used = IncludedRoom(include.included);
        if (include.angled || !std::regex_match(used, roomName))
            continue;
        const std::string room = test::FirstFolder(include.file);
        const auto allowed = below.find(room);
        if (used != room && (allowed == below.end() || !allowed->second.count(used)))
            wrong.push_back(include.file + " includes " + include.included);
    }
    std::sort(wrong.begin(), wrong.end());
    return wrong;
}

TEST(RoomOrder, NoRoomOfTheCoreIncludesFromARoomAboveIt) {
    const fs::path core = test::TestData("../../src/core");
    ASSERT_TRUE(fs::is_directory(core / "common"));
    for (const std::string& include : IncludesFromAbove(core))
        ADD_FAILURE() << include;
}

TEST(RoomOrder, FindsIncludesFromAboveAndFromUnknownRooms) {
    test::ScratchFolder scratch;
    fs::create_directories(scratch / "lang");
    fs::create_directories(scratch / "garden");
    test::WriteBytes(scratch / "lang" / "a.cpp",
                     "#include \"core/lang/a.h\"\n#include \"core/common/text.h\"\n"
                     "#include \"core/units/flow.h\"\n#include \"gui/main/x.h\"\n"
                     "#include <vector>\n");
    test::WriteBytes(scratch / "garden" / "b.h", "#include \"core/common/text.h\"\n");
    test::WriteBytes(scratch / "lang" / "c.txt", "#include \"core/main/x.h\"\n");
    EXPECT_EQ(IncludesFromAbove(scratch.Path()),
              (std::vector<std::string>{"garden/b.h includes core/common/text.h",
                                        "lang/a.cpp includes core/units/flow.h",
                                        "lang/a.cpp includes gui/main/x.h"}));
}

} // namespace
} // namespace tarvio
