#include "core/documents/version.h"
#include "core/main/recovery_file.h"
#include "support/small_documents.h"
#include "support/test_folders.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace tarvio::gui::test {
namespace {

// The built program run as from a terminal without any display: no X, no Wayland, and no Qt
// platform named unless one is given. What it prints, and how it ends.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

ProgramRun RunProgram(const QStringList& arguments, const std::filesystem::path& home,
                      const QString& platform = {}) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    if (!platform.isEmpty())
        environment.insert("QT_QPA_PLATFORM", platform);
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(home.string()));
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(home.string()));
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

TEST(ProgramOptions, QuitAfterPaintStartsAsUsualThenEndsWithoutSavingAnything) {
    const tarvio::test::ScratchFolder home;
    const auto userData = home / "Tarvio User Software";
    std::filesystem::create_directories(userData);
    // Settings as a user wrote them by hand: a close would write them back in full.
    const auto settingsFile = userData / "QorbelTarvio.ini";
    const std::string settings = "[Units]\r\nFlow=5\r\n";
    tarvio::test::WriteBytes(settingsFile, settings);
    // The project a run that died kept: offering it would ask, and a No would remove it.
    const RecoveryFiles kept = RecoveryFilesIn(userData);
    TProject unsaved;
    unsaved.Name = u"Unsaved";
    ASSERT_TRUE(WriteRecovery(kept, unsaved, home / "school.proj"));
    const std::string keptProject = tarvio::test::ReadBytes(kept.project);
    const std::string keptOrigin = tarvio::test::ReadBytes(kept.origin);
    tarvio::test::WriteSmallDocuments(home.Path());

    // A record or quick records open in their window, shown modally over the main window.
    for (const char* file : {"", "school.proj", "night.reco", "risers.qrec"}) {
        QStringList arguments = {"--quit-after-paint"};
        if (*file != '\0')
            arguments.append(QString::fromStdString((home / file).string()));
        const ProgramRun run = RunProgram(arguments, home.Path(), "offscreen");
        EXPECT_EQ(run.status, 0) << file << "\n" << run.err;
        EXPECT_EQ(tarvio::test::ReadBytes(settingsFile), settings) << file;
        EXPECT_EQ(tarvio::test::ReadBytes(kept.project), keptProject) << file;
        EXPECT_EQ(tarvio::test::ReadBytes(kept.origin), keptOrigin) << file;
    }
}

} // namespace
} // namespace tarvio::gui::test
