#include "core/main/single_instance_lock.h"
#include "gui/main/file_hand_over.h"
#include "support/qt_application.h"
#include "support/test_folders.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <future>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tarvio::gui::test {
namespace {

using tarvio::test::ScratchFolder;

// A server on a socket beside the lock of a scratch runtime folder, keeping what it was given.
class HandOverTest : public ::testing::Test {
protected:
    void SetUp() override { tarvio::test::EnsureApplication(); }

    // Runs events until the condition holds, for at most a few seconds.
    template <class Condition> bool RunEventsUntil(Condition condition) {
        QElapsedTimer timer;
        timer.start();
        while (!condition() && timer.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        return condition();
    }

    // Hands the file over from another thread, as a later start would, while this one runs the
    // server's events.
    bool HandOver(const std::filesystem::path& file, int timeoutMs = 5000) {
        auto result =
            std::async(std::launch::async, [&] { return HandOverFile(name, file, timeoutMs); });
        RunEventsUntil(
            [&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        return result.get();
    }

    ScratchFolder runtime;
    const QString name = HandOverSocketName(runtime / kSingleInstanceName);
    std::vector<std::filesystem::path> received;
    HandOverServer server{[this](const std::filesystem::path& file) { received.push_back(file); }};
};

// A socket file with no program behind it, as a program that died leaves it.
void MakeStaleSocket(const QString& name) {
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(descriptor, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = name.toLocal8Bit();
    ASSERT_LT(static_cast<size_t>(path.size()), sizeof address.sun_path);
    std::copy(path.begin(), path.end(), address.sun_path);
    ASSERT_EQ(::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(descriptor);
}

TEST_F(HandOverTest, TheSocketIsNamedAfterTheLock) {
    EXPECT_EQ(name.toStdString(), (runtime / "QorbelTarvio.0.socket").string());
    EXPECT_TRUE(HandOverSocketName({}).isEmpty());
    EXPECT_FALSE(server.Listen(HandOverSocketName({})));
}

TEST_F(HandOverTest, TheFileArrivesByteForByteAndOnlyOnce) {
    ASSERT_TRUE(server.Listen(name));
    // Blanks, a letter outside ASCII and a byte that is no UTF-8 at all.
    const std::filesystem::path file = "/srv/Jobs/Schule M\xc3\xbcnchen/\xff Riser A.proj";
    EXPECT_TRUE(HandOver(file));
    ASSERT_TRUE(RunEventsUntil([&] { return !received.empty(); }));
    QApplication::processEvents();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].native(), file.native());
    EXPECT_TRUE(HandOver("/srv/Jobs/second.proj"));
    ASSERT_TRUE(RunEventsUntil([&] { return received.size() == 2; }));
    EXPECT_EQ(received[1], "/srv/Jobs/second.proj");
}

TEST_F(HandOverTest, OnlyTheUserWhoRunsTheProgramCanReachTheSocket) {
    ASSERT_TRUE(server.Listen(name));
    struct stat status {};
    ASSERT_EQ(::stat(name.toLocal8Bit().constData(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    EXPECT_EQ(status.st_uid, ::geteuid());
    EXPECT_EQ(status.st_mode & (S_IRWXG | S_IRWXO), 0u) << std::oct << status.st_mode;
    // Nothing of the making is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(runtime.Path()), {}), 1);
}

TEST_F(HandOverTest, ASocketLeftByAProgramThatDiedIsReplaced) {
    MakeStaleSocket(name);
    ASSERT_TRUE(std::filesystem::exists(name.toStdString()));
    EXPECT_FALSE(HandOver("/srv/a.proj", 300)) << "nobody listens on a stale socket";
    ASSERT_TRUE(server.Listen(name));
    EXPECT_TRUE(HandOver("/srv/a.proj"));
    ASSERT_TRUE(RunEventsUntil([&] { return !received.empty(); }));
    EXPECT_EQ(received[0], "/srv/a.proj");
}

TEST_F(HandOverTest, WithoutARunningProgramTheFileIsNotTaken) {
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(HandOver("/srv/a.proj", 400));
    EXPECT_GE(timer.elapsed(), 300) << "a program still starting gets a while to listen";
    EXPECT_TRUE(received.empty());
}

TEST_F(HandOverTest, AMessageFarTooLongForAPathIsDropped) {
    ASSERT_TRUE(server.Listen(name));
    auto sent = std::async(std::launch::async, [&] {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (!socket.waitForConnected(5000))
            return false;
        socket.write(QByteArray(200 * 1024, 'x'));
        socket.waitForBytesWritten(5000);
        // The server hangs up rather than answering.
        return socket.waitForDisconnected(5000) && socket.bytesAvailable() == 0;
    });
    RunEventsUntil(
        [&] { return sent.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    EXPECT_TRUE(sent.get());
    QApplication::processEvents();
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(HandOver("/srv/a.proj")) << "the server still takes files";
}

} // namespace
} // namespace tarvio::gui::test
