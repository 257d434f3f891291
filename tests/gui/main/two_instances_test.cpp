#include "core/main/single_instance_lock.h"
#include "gui/main/file_hand_over.h"
#include "support/qt_application.h"
#include "support/test_folders.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <future>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tarvio::gui::test {
namespace {

using tarvio::test::ScratchFolder;

std::filesystem::path MadeFolder(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return folder;
}

// Starts of the built program tarvio, offscreen, with their runtime and user data folders in a
// scratch folder; the lock and its socket are in the user data folder.
class TwoInstancesTest : public ::testing::Test {
protected:
    void SetUp() override { tarvio::test::EnsureApplication(); }
    void TearDown() override {
        for (auto& process : started) {
            process->kill();
            process->waitForFinished(10000);
        }
    }

    QProcess& StartProgram(const QStringList& arguments) {
        auto& process = *started.emplace_back(std::make_unique<QProcess>());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.Path().string()));
        environment.insert("XDG_CONFIG_HOME",
                           QString::fromStdString((runtime / "config").string()));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(QString::fromStdString(runtime.Path().string()));
        process.start(
            QString::fromStdString((tarvio::test::BuiltProgramFolder() / "tarvio").string()),
            arguments);
        return process;
    }

    // Runs events until the condition holds; the bound only keeps a broken start from hanging.
    template <class Condition> bool RunEventsUntil(Condition condition, int timeoutMs = 60000) {
        QElapsedTimer timer;
        timer.start();
        while (!condition() && timer.elapsed() < timeoutMs)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        return condition();
    }

    bool Finished(QProcess& process) {
        return RunEventsUntil([&] { return process.state() == QProcess::NotRunning; });
    }

    ScratchFolder runtime;
    const std::filesystem::path userData = MadeFolder(runtime / "config" / "Tarvio User Software");
    const QString socketName = HandOverSocketName(userData / kSingleInstanceName);
    std::vector<std::unique_ptr<QProcess>> started;
};

TEST_F(TwoInstancesTest, ASecondStartHandsItsFileOverAbsoluteOrCallsTheProgramForwardAndEnds) {
    // A file given is handed over absolute; none given is an empty file, a call to come forward.
    const struct {
        QStringList arguments;
        std::filesystem::path handedOver;
    } cases[] = {
        {{"Jobs/school.proj"}, runtime / "Jobs/school.proj"},
        {{}, std::filesystem::path()},
    };
    // This test is the running program.
    const SingleInstanceLock lock(userData / kSingleInstanceName);
    ASSERT_FALSE(lock.HeldElsewhere());
    std::vector<std::filesystem::path> received;
    HandOverServer server([&](const std::filesystem::path& file) { received.push_back(file); });
    ASSERT_TRUE(server.Listen(socketName));

    for (const auto& [arguments, handedOver] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        received.clear();
        QProcess& second = StartProgram(arguments);
        ASSERT_TRUE(Finished(second));
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
        ASSERT_TRUE(RunEventsUntil([&] { return !received.empty(); }));
        EXPECT_EQ(received, std::vector<std::filesystem::path>{handedOver});
        EXPECT_FALSE(std::filesystem::exists(userData / "QorbelTarvio.ini"));
    }
}

TEST_F(TwoInstancesTest, AFirstStartOverAStaleSocketRunsAndTakesTheNextStartsFile) {
    // The socket of a program that died, still on disk.
    {
        const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = socketName.toLocal8Bit();
        std::copy(path.begin(), path.end(), address.sun_path);
        ASSERT_EQ(::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address),
                  0);
        ::close(descriptor);
    }
    tarvio::test::WriteBytes(runtime / "school.proj", "");

    QProcess& first = StartProgram({});
    // It listens once it runs: a hand-over is then taken, and only its user could make one.
    ASSERT_TRUE(RunEventsUntil([&] {
        QLocalSocket socket;
        socket.connectToServer(socketName);
        return socket.waitForConnected(100);
    })) << first.readAllStandardError().toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
    struct stat status {};
    ASSERT_EQ(::stat(socketName.toLocal8Bit().constData(), &status), 0);
    EXPECT_EQ(status.st_mode & (S_IRWXG | S_IRWXO), 0u) << std::oct << status.st_mode;

    QProcess& second = StartProgram({"school.proj"});
    ASSERT_TRUE(Finished(second));
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
}

} // namespace
} // namespace tarvio::gui::test
