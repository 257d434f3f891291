#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

namespace tarvio::gui {

// The local socket through which a later start hands its file to the running program: the
// single-instance lock's path with ".socket" appended; empty when the lock has no path.
QString HandOverSocketName(const std::filesystem::path& lockFile);

// The running program's end of the hand-over. Only the user who runs the program may reach the
// socket: it is made with owner-only rights before it takes its name.
class HandOverServer {
public:
    using Receiver = std::function<void(const std::filesystem::path& file)>;

    explicit HandOverServer(Receiver receiver);
    // The socket goes with the server.
    ~HandOverServer();
    HandOverServer(const HandOverServer&) = delete;
    HandOverServer& operator=(const HandOverServer&) = delete;

    // Listens on the socket named; an empty file is a call to come forward. Whoever holds the lock
    // is the only program that listens, so a socket found there was left by a program that died,
    // and is removed first. False when the socket cannot be made.
    bool Listen(const QString& name);

private:
    // The listening socket and its connections, of the platform's own kind.
    class Endpoint;

    Receiver receiver_;
    std::unique_ptr<Endpoint> endpoint_;
};

// A later start's end: hands the file to the program listening on the socket named and waits
// until it took it. The running program may still be starting, so the socket is tried again for
// a while. False when no program took the file within the time given.
bool HandOverFile(const QString& name, const std::filesystem::path& file, int timeoutMs = 10000);

// A later start without a file: the running program is asked to come to the front, which its
// receiver is told as an empty file. One that is still starting comes up in front anyway, so the
// socket is tried once. False when no program answered.
bool CallForward(const QString& name, int timeoutMs = 5000);

} // namespace tarvio::gui
