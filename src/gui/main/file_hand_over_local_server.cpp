// The hand-over through Qt's local sockets, for Windows, where they are named pipes.
#include "gui/main/file_hand_over.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

namespace tarvio::gui {

namespace {

// A path is a few hundred bytes; anything longer is not one of ours.
constexpr qint64 kLongestMessage = 64 * 1024;
constexpr char kTaken = '\x01';

// The file's path, byte for byte as the file system names it.
QByteArray PathBytes(const std::filesystem::path& file) {
    return QByteArray::fromStdString(file.string());
}

// Sends the path and waits for the running program's answer.
bool Deliver(QLocalSocket& socket, const std::filesystem::path& file,
             const QDeadlineTimer& deadline) {
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << PathBytes(file);
    socket.write(message);
    if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
        return false;
    while (socket.bytesAvailable() < 1 &&
           socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
    }
    char answer = 0;
    return socket.read(&answer, 1) == 1 && answer == kTaken;
}

} // namespace

class HandOverServer::Endpoint {
public:
    explicit Endpoint(const Receiver& receiver) : receiver_(receiver) {
        server_.setSocketOptions(QLocalServer::UserAccessOption);
        QObject::connect(&server_, &QLocalServer::newConnection, [this] { Accept(); });
    }

    bool Listen(const QString& name) {
        QLocalServer::removeServer(name);
        return server_.listen(name);
    }

private:
    void Accept();

    const Receiver& receiver_;
    QLocalServer server_;
};

HandOverServer::HandOverServer(Receiver receiver)
    : receiver_(std::move(receiver)), endpoint_(std::make_unique<Endpoint>(receiver_)) {}

HandOverServer::~HandOverServer() = default;

bool HandOverServer::Listen(const QString& name) {
    return !name.isEmpty() && endpoint_->Listen(name);
}

void HandOverServer::Endpoint::Accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            if (socket->bytesAvailable() > kLongestMessage) {
                socket->abort();
                return;
            }
            QDataStream in(socket);
            in.startTransaction();
            QByteArray path;
            in >> path;
            if (!in.commitTransaction())
                return;
            socket->write(&kTaken, 1);
            socket->flush();
            socket->disconnectFromServer();
            // Opening may ask the user and so run events in which this socket goes; it runs
            // from the event loop, not from the socket's own signal.
            QMetaObject::invokeMethod(
                &server_,
                [this, file = std::filesystem::path(path.toStdString())] { receiver_(file); },
                Qt::QueuedConnection);
        });
    }
}

bool HandOverFile(const QString& name, const std::filesystem::path& file, int timeoutMs) {
    if (name.isEmpty())
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(name);
        if (socket.waitForConnected(static_cast<int>(deadline.remainingTime())))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
    return Deliver(socket, file, deadline);
}

bool CallForward(const QString& name, int timeoutMs) {
    if (name.isEmpty())
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(name);
    return socket.waitForConnected(static_cast<int>(deadline.remainingTime())) &&
           Deliver(socket, {}, deadline);
}

} // namespace tarvio::gui
