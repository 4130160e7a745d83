#include "platform/widgets/SingleInstance.h"

#include <QDir>
#include <QWidget>

#ifdef Q_OS_UNIX
#include <QFile>
#include <QHash>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#else
#include <QLocalServer>
#include <QLocalSocket>
#endif

namespace {

const QByteArray ActivateMessage = QByteArrayLiteral("activate\n");
#ifndef Q_OS_UNIX
const QByteArray AcknowledgeMessage = QByteArrayLiteral("ok\n");
#endif

} // namespace

#ifdef Q_OS_UNIX

namespace {

// A bare name lies in the temporary folder, where Qt's local sockets would put it too.
QByteArray SocketFile(const QString& name)
{
    return QFile::encodeName(name.startsWith(QLatin1Char('/')) ? name
                                                               : QDir(QDir::tempPath()).filePath(name));
}

bool SocketAddress(const QByteArray& file, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (std::size_t(file.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, file.constData(), std::size_t(file.size()));
    return true;
}

} // namespace

// The primary's socket. Every caller may send one line; "activate" asks us to the front.
class SingleInstance::Listener : public QObject {
public:
    static std::unique_ptr<Listener> Open(const QString& name, SingleInstance* owner, QString& error)
    {
        const QByteArray file = SocketFile(name);
        sockaddr_un address;
        if (!SocketAddress(file, address)) {
            error = QStringLiteral("the socket's path is too long");
            return nullptr;
        }
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(fd, 16) != 0) {
            error = QString::fromLocal8Bit(std::strerror(errno));
            if (fd >= 0)
                ::close(fd);
            return nullptr;
        }
        return std::unique_ptr<Listener>(new Listener(fd, file, owner));
    }

    static void RemoveLeftover(const QString& name) { ::unlink(SocketFile(name).constData()); }

    ~Listener() override
    {
        for (auto caller = lines_.cbegin(); caller != lines_.cend(); ++caller)
            ::close(caller.key());
        ::close(fd_);
        ::unlink(file_.constData());
    }

private:
    Listener(int fd, const QByteArray& file, SingleInstance* owner)
        : fd_(fd), file_(file), owner_(owner), incoming_(fd, QSocketNotifier::Read)
    {
        connect(&incoming_, &QSocketNotifier::activated, this, [this] { Accept(); });
    }

    void Accept()
    {
        for (int caller; (caller = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
            lines_.insert(caller, {});
            auto* readable = new QSocketNotifier(caller, QSocketNotifier::Read, this);
            connect(readable, &QSocketNotifier::activated, this, [this, readable] { Read(readable); });
        }
    }

    void Read(QSocketNotifier* readable)
    {
        const int caller = int(readable->socket());
        QByteArray& line = lines_[caller];
        char buffer[64];
        ssize_t n;
        while ((n = ::read(caller, buffer, sizeof buffer)) > 0) {
            line.append(buffer, n);
            if (line.size() > ActivateMessage.size())
                break;
        }
        const bool waiting = n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
        const qsizetype end = line.indexOf('\n');
        if (end < 0 && waiting)
            return;
        // The message is one short line; a caller that sends nothing else is not answered.
        const bool activate = end >= 0 && line.left(end + 1) == ActivateMessage;
        readable->setEnabled(false);
        readable->deleteLater();
        lines_.remove(caller);
        ::close(caller);
        if (activate)
            emit owner_->activationRequested();
    }

    int fd_;
    QByteArray file_;
    SingleInstance* owner_;
    QSocketNotifier incoming_;
    QHash<int, QByteArray> lines_; // what each caller has sent so far
};

bool SingleInstance::AskPrimaryToActivate(const QString& name)
{
    sockaddr_un address;
    if (!SocketAddress(SocketFile(name), address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool reached = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (reached)
        (void)::send(fd, ActivateMessage.constData(), std::size_t(ActivateMessage.size()), MSG_NOSIGNAL);
    ::close(fd);
    return reached;
}

#else

// The primary's local server. Every caller may send one line; "activate" asks us to the front.
class SingleInstance::Listener : public QObject {
public:
    static std::unique_ptr<Listener> Open(const QString& name, SingleInstance* owner, QString& error)
    {
        std::unique_ptr<Listener> listener(new Listener(owner));
        if (!listener->server_.listen(name)) {
            error = listener->server_.errorString();
            return nullptr;
        }
        return listener;
    }

    static void RemoveLeftover(const QString& name) { QLocalServer::removeServer(name); }

private:
    explicit Listener(SingleInstance* owner) : owner_(owner)
    {
        connect(&server_, &QLocalServer::newConnection, this, [this] { Accept(); });
    }

    void Accept()
    {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            auto read = [this, socket] {
                // The message is one short line; a caller that sends nothing is not answered.
                if (socket->canReadLine() && socket->readLine() == ActivateMessage) {
                    // The caller waits for this before it lets go of the pipe: a pipe closed
                    // with its message unread may lose it (Wine's do).
                    socket->write(AcknowledgeMessage);
                    socket->flush();
                    emit owner_->activationRequested();
                }
            };
            connect(socket, &QLocalSocket::readyRead, this, read);
            if (socket->bytesAvailable() > 0)
                read();
        }
    }

    SingleInstance* owner_;
    QLocalServer server_;
};

bool SingleInstance::AskPrimaryToActivate(const QString& name)
{
    constexpr int ConnectTimeoutMs = 1000;
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(ConnectTimeoutMs))
        return false;
    socket.write(ActivateMessage);
    socket.waitForBytesWritten(ConnectTimeoutMs);
    // Held open until the primary has read the message; a primary too busy to answer still
    // gets it when the pipe keeps it.
    socket.waitForReadyRead(ConnectTimeoutMs);
    socket.disconnectFromServer();
    return true;
}

#endif

SingleInstance::SingleInstance(const QString& key, QObject* parent) : QObject(parent)
{
    const QString name = ServerName(key);
    if (AskPrimaryToActivate(name))
        return;
    QString error;
    listener_ = Listener::Open(name, this, error);
    if (!listener_) {
        // Either another instance began listening since we looked, or one that crashed left
        // its socket file behind. Only the second may be cleared away.
        if (AskPrimaryToActivate(name))
            return;
        Listener::RemoveLeftover(name);
        listener_ = Listener::Open(name, this, error);
        if (!listener_) {
            qWarning("SingleInstance: cannot listen on %s: %s", qPrintable(name), qPrintable(error));
            // Without the socket no later instance can find us; running alone is still better
            // than refusing to start.
        }
    }
    primary_ = true;
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::ServerName(const QString& key)
{
    // A plain loop rather than a regular expression: this runs at every start, and the
    // expression engine would be loaded for it alone.
    QString safeKey = key;
    for (QChar& c : safeKey) {
        const char16_t u = c.unicode();
        const bool kept = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                          u == '.' || u == '_' || u == '-';
        if (!kept)
            c = u'_';
    }
#ifdef Q_OS_UNIX
    const QString name = QStringLiteral("%1-%2").arg(safeKey).arg(::getuid());
    // The runtime folder belongs to the user alone, so no one else can put a socket there
    // under our name; without it the socket goes to the shared temporary folder.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists())
        return QDir(runtime).filePath(name);
    return name;
#else
    return QStringLiteral("%1-%2").arg(safeKey, qEnvironmentVariable("USERNAME"));
#endif
}

void SingleInstance::bringToFront(QWidget* window)
{
    // Clearing only the minimized state brings a maximized window back maximized.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}
