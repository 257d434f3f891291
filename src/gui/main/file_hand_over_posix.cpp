// The hand-over through a Unix domain socket, watched by the event loop: Qt's local sockets would
// load its network library into every start for this one socket.
#include "gui/main/file_hand_over.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QObject>
#include <QSocketNotifier>
#include <QThread>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace tarvio::gui {

namespace {

// A path is a few hundred bytes; anything longer is not one of ours.
constexpr size_t kLongestMessage = 64 * 1024;
constexpr size_t kLengthBytes = 4;
constexpr char kTaken = '\x01';

std::optional<sockaddr_un> AddressOf(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path, path.data(), path.size());
    return address;
}

const sockaddr* Raw(const sockaddr_un& address) {
    return reinterpret_cast<const sockaddr*>(&address);
}

// A socket descriptor closed with its owner.
class Socket {
public:
    explicit Socket(int descriptor = -1) : descriptor_(descriptor) {}
    Socket(Socket&& other) noexcept : descriptor_(other.Release()) {}
    Socket& operator=(Socket&& other) noexcept {
        Socket gone(std::exchange(descriptor_, other.Release()));
        return *this;
    }
    ~Socket() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }

    int Get() const { return descriptor_; }
    bool Valid() const { return descriptor_ >= 0; }
    int Release() { return std::exchange(descriptor_, -1); }

private:
    int descriptor_;
};

Socket NewSocket(int flags = 0) {
    return Socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0));
}

// The path as the running program reads it: its length in four bytes, most significant first,
// then its bytes, byte for byte as the file system names the file.
std::string Message(const std::filesystem::path& file) {
    const std::string path = file.string();
    const auto length = static_cast<uint32_t>(path.size());
    std::string message;
    for (int shift = 24; shift >= 0; shift -= 8)
        message += static_cast<char>((length >> shift) & 0xFF);
    return message + path;
}

// The length a message announces.
size_t AnnouncedLength(const std::string& received) {
    size_t length = 0;
    for (size_t i = 0; i < kLengthBytes; ++i)
        length = length << 8 | static_cast<unsigned char>(received[i]);
    return length;
}

// Waits until the socket is ready for the events or the deadline has passed.
bool WaitFor(int descriptor, short events, const QDeadlineTimer& deadline) {
    for (;;) {
        pollfd watched{descriptor, events, 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(deadline.remainingTime()));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

// Sends the path and waits for the running program's answer.
bool Deliver(const Socket& socket, const std::filesystem::path& file,
             const QDeadlineTimer& deadline) {
    const std::string message = Message(file);
    for (size_t sent = 0; sent < message.size();) {
        if (!WaitFor(socket.Get(), POLLOUT, deadline))
            return false;
        const ssize_t written = ::send(socket.Get(), message.data() + sent, message.size() - sent,
                                       MSG_NOSIGNAL | MSG_DONTWAIT);
        if (written < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        if (written > 0)
            sent += static_cast<size_t>(written);
    }
    char answer = 0;
    while (WaitFor(socket.Get(), POLLIN, deadline)) {
        const ssize_t read = ::recv(socket.Get(), &answer, 1, MSG_DONTWAIT);
        if (read == 1)
            return answer == kTaken;
        if (read == 0 || (errno != EAGAIN && errno != EINTR))
            return false;
    }
    return false;
}

// A connected socket to the program listening there; an invalid one when none listens.
Socket ConnectTo(const QString& name) {
    const auto address = AddressOf(QFile::encodeName(name).toStdString());
    Socket socket = NewSocket();
    if (!address || !socket.Valid() || ::connect(socket.Get(), Raw(*address), sizeof *address) != 0)
        return Socket();
    return socket;
}

} // namespace

class HandOverServer::Endpoint {
public:
    explicit Endpoint(const Receiver& receiver) : receiver_(receiver) {}
    ~Endpoint() {
        if (listener_.Valid())
            ::unlink(path_.c_str());
    }

    bool Listen(const QString& name);

private:
    // What one later start has sent so far.
    struct Connection {
        Socket socket;
        std::unique_ptr<QSocketNotifier> readable;
        std::string received;
    };

    void Accept();
    void Read(int descriptor);
    // Done with the connection: its notifier goes once its signal has returned.
    void Close(int descriptor);

    const Receiver& receiver_;
    std::string path_;
    Socket listener_;
    std::unique_ptr<QSocketNotifier> incoming_;
    std::map<int, Connection> connections_;
};

bool HandOverServer::Endpoint::Listen(const QString& name) {
    const std::string path = QFile::encodeName(name).toStdString();
    // The socket is made with owner-only rights in a folder only the user can enter, then takes
    // its name, so that nobody else can reach it even for a moment.
    std::string folder = path + ".XXXXXX";
    if (!AddressOf(path) || ::mkdtemp(folder.data()) == nullptr)
        return false;
    const std::string making = folder + "/s";
    const auto address = AddressOf(making);
    Socket socket = NewSocket(SOCK_NONBLOCK);
    bool made = address && socket.Valid() &&
                ::bind(socket.Get(), Raw(*address), sizeof *address) == 0 &&
                ::chmod(making.c_str(), S_IRUSR | S_IWUSR) == 0 && ::listen(socket.Get(), 8) == 0;
    // Whoever holds the lock is the only program that listens: a socket there is a dead one's.
    if (made) {
        ::unlink(path.c_str());
        made = ::rename(making.c_str(), path.c_str()) == 0;
    }
    ::unlink(making.c_str());
    ::rmdir(folder.c_str());
    if (!made)
        return false;
    path_ = path;
    listener_ = std::move(socket);
    incoming_ = std::make_unique<QSocketNotifier>(listener_.Get(), QSocketNotifier::Read);
    QObject::connect(incoming_.get(), &QSocketNotifier::activated, [this] { Accept(); });
    return true;
}

void HandOverServer::Endpoint::Accept() {
    for (;;) {
        Socket socket(::accept4(listener_.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!socket.Valid())
            return;
        const int descriptor = socket.Get();
        auto readable = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
        QObject::connect(readable.get(), &QSocketNotifier::activated,
                         [this, descriptor] { Read(descriptor); });
        connections_.emplace(descriptor, Connection{std::move(socket), std::move(readable), {}});
    }
}

void HandOverServer::Endpoint::Read(int descriptor) {
    const auto found = connections_.find(descriptor);
    if (found == connections_.end())
        return;
    std::string& received = found->second.received;
    char buffer[4096];
    for (;;) {
        const ssize_t read = ::recv(descriptor, buffer, sizeof buffer, 0);
        if (read < 0 && (errno == EAGAIN || errno == EINTR))
            break;
        if (read <= 0) {
            Close(descriptor);
            return;
        }
        received.append(buffer, static_cast<size_t>(read));
        if (received.size() > kLengthBytes + kLongestMessage) {
            // Far too long for a path: hung up on without an answer.
            Close(descriptor);
            return;
        }
    }
    if (received.size() < kLengthBytes)
        return;
    const size_t length = AnnouncedLength(received);
    if (length > kLongestMessage) {
        Close(descriptor);
        return;
    }
    if (received.size() < kLengthBytes + length)
        return;
    const std::filesystem::path file = received.substr(kLengthBytes, length);
    ::send(descriptor, &kTaken, 1, MSG_NOSIGNAL);
    Close(descriptor);
    // Opening may ask the user and so run events; it runs from the event loop, not from the
    // socket's own signal.
    QMetaObject::invokeMethod(
        incoming_.get(), [this, file] { receiver_(file); }, Qt::QueuedConnection);
}

void HandOverServer::Endpoint::Close(int descriptor) {
    const auto found = connections_.find(descriptor);
    if (found == connections_.end())
        return;
    QSocketNotifier* readable = found->second.readable.release();
    readable->setEnabled(false);
    readable->deleteLater();
    connections_.erase(found);
}

HandOverServer::HandOverServer(Receiver receiver)
    : receiver_(std::move(receiver)), endpoint_(std::make_unique<Endpoint>(receiver_)) {}

HandOverServer::~HandOverServer() = default;

bool HandOverServer::Listen(const QString& name) {
    return !name.isEmpty() && endpoint_->Listen(name);
}

bool HandOverFile(const QString& name, const std::filesystem::path& file, int timeoutMs) {
    if (name.isEmpty())
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const Socket socket = ConnectTo(name);
        if (socket.Valid())
            return Deliver(socket, file, deadline);
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
}

bool CallForward(const QString& name, int timeoutMs) {
    if (name.isEmpty())
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    const Socket socket = ConnectTo(name);
    return socket.Valid() && Deliver(socket, {}, deadline);
}

} // namespace tarvio::gui
