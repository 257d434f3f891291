#include "core/rooms/source_includes.h"
#include "support/test_folders.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace tarvio {
namespace {

namespace fs = std::filesystem;

// The room of a window file ("records" of "gui/records/x.cpp"); empty outside gui/.
std::string WindowRoom(const std::string& file) {
    if (test::FirstFolder(file) != "gui")
        return {};
    return test::FirstFolder(file.substr(4));
}

// A window room includes from itself and from the platform every window shares; the platform
// only from itself; main, which puts the windows together, from every room. Outside the
// windows only the program tarvio includes them.
bool MayIncludeWindowFile(const std::string& file, const std::string& included) {
    const std::string room = WindowRoom(file);
    const std::string used = WindowRoom(included);
    if (room.empty())
        return test::FirstFolder(file) == "app";
    return used == room || room == "main" || (used == "platform" && room != "platform");
}

bool IsQtHeader(const std::string& included) {
    static const std::regex qt(R"re((Qt\w*/)?Q\w+|q\w+\.h)re");
    return std::regex_match(included, qt);
}

// "file includes name" for every include under src/ that breaks the windows' rooms: a window
// room including another room of the windows, a window included from outside, or Qt included
// outside the folders that link it; sorted.
std::vector<std::string> WindowRoomFaults(const fs::path& src) {
    static const std::set<std::string> qtFolders = {"gui", "print", "app"};
    std::vector<std::string> wrong;
    for (const test::SourceInclude& include : test::SourceIncludes(src)) {
        const bool fault =
            include.angled
                ? IsQtHeader(include.included) && !qtFolders.count(test::FirstFolder(include.file))
                : test::FirstFolder(include.included) == "gui" &&
                      !MayIncludeWindowFile(include.file, include.included);
        if (fault)
            wrong.push_back(include.file + " includes " + include.included);
    }
    std::sort(wrong.begin(), wrong.end());
    return wrong;
}

TEST(WindowRooms, NoWindowRoomIncludesAnotherAndQtStaysInItsFolders) {
    const fs::path src = test::TestData("../../src");
    ASSERT_TRUE(fs::is_directory(src / "gui" / "platform"));
    for (const std::string& include : WindowRoomFaults(src))
        ADD_FAILURE() << include;
}

TEST(WindowRooms, FindsIncludesAcrossWindowRoomsAndQtOutsideItsFolders) {
    test::ScratchFolder scratch;
    const auto write = [&](const std::string& file, const std::string& includes) {
        fs::create_directories((scratch / file).parent_path());
        test::WriteBytes(scratch / file, includes);
    };
    write("gui/platform/dialogs.cpp", "#include \"gui/platform/dialogs.h\"\n"
                                      "#include \"gui/records/records_window.h\"\n"
                                      "#include \"common/text.h\"\n#include <QDialog>\n");
    write("gui/records/records_window.cpp",
          "#include \"gui/records/records_window.h\"\n#include \"gui/platform/chart.h\"\n"
          "#include \"gui/output/print_preview.h\"\n#include \"records/record.h\"\n");
    write("gui/quickrecords/grid.h", "#include \"gui/main/main_window.h\"\n");
    write("gui/main/program_windows.h", "#include \"gui/output/print_preview.h\"\n"
                                        "#include \"gui/records/records_window.h\"\n");
    write("gui/main/notes.txt", "#include \"gui/records/records_window.h\"\n");
    write("cli/main.cpp", "#include <QString>\n#include <queue>\n#include <string>\n");
    write("core/common/text.h", "#include <QtCore/QObject>\n#include <qglobal.h>\n");
    write("print/pdf_report.cpp", "#include <QPdfWriter>\n");
    write("app/main.cpp", "#include <QApplication>\n#include \"gui/main/program_windows.h\"\n");
    write("print/pdf_report.h", "#include \"gui/platform/qt_text.h\"\n");
    EXPECT_EQ(WindowRoomFaults(scratch.Path()),
              (std::vector<std::string>{
                  "cli/main.cpp includes QString", "core/common/text.h includes QtCore/QObject",
                  "core/common/text.h includes qglobal.h",
                  "gui/platform/dialogs.cpp includes gui/records/records_window.h",
                  "gui/quickrecords/grid.h includes gui/main/main_window.h",
                  "gui/records/records_window.cpp includes gui/output/print_preview.h",
                  "print/pdf_report.h includes gui/platform/qt_text.h"}));
}

} // namespace
} // namespace tarvio
