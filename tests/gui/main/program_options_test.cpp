#include "core/documents/version.h"
#include "support/test_folders.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace tarvio::gui::test {
namespace {

// The built program run as from a terminal without any display: no X, no Wayland, no Qt
// platform named. What it prints, and how it ends.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

ProgramRun RunProgram(const QStringList& arguments, const std::filesystem::path& home) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(home.string()));
    program.setProcessEnvironment(environment);
    program.start(QString::fromStdString((tarvio::test::BuiltProgramFolder() / "tarvio").string()),
                  arguments);
    // A generous bound only so that a program that opened a window cannot hang the run.
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
    }
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            program.readAllStandardOutput().toStdString(),
            program.readAllStandardError().toStdString()};
}

TEST(ProgramOptions, HelpAndVersionPrintAndEndWithoutADisplayOrAWindow) {
    const tarvio::test::ScratchFolder home;
    const std::string version = ToUtf8(VersionText()) + "\n";
    struct Case {
        QStringList arguments;
        bool usage;
    };
    const Case cases[] = {
        {{"--help"}, true},
        {{"--version"}, false},
        {{"school.proj", "--help"}, true},
        {{"--version", "--help"}, true},
    };
    for (const Case& c : cases) {
        const std::string line = c.arguments.join(' ').toStdString();
        const ProgramRun run = RunProgram(c.arguments, home.Path());
        EXPECT_EQ(run.status, 0) << line << "\n" << run.err;
        EXPECT_EQ(run.err, "") << line;
        if (c.usage) {
            EXPECT_EQ(run.out.rfind("usage: tarvio [FILE]\n", 0), 0u) << line << "\n" << run.out;
            EXPECT_NE(run.out.find("--version"), std::string::npos) << line;
        } else {
            EXPECT_EQ(run.out, version) << line;
        }
    }
    // Neither took the lock, nor wrote the settings.
    EXPECT_FALSE(std::filesystem::exists(home / "Tarvio User Software" / "QorbelTarvio.ini"));
}

} // namespace
} // namespace tarvio::gui::test
