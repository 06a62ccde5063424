#include "window/SingleInstance.h"

#include "window/SupportLink.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A peer that does not send its line and close in this time is dropped.
constexpr int kReadTimeoutMs = 3000;
// How often the socket is checked, and the pauses between attempts to make
// it again: short enough that a waiting second start gets through.
constexpr int kWatchMs = 500;
constexpr int kFirstRetryMs = 50;
constexpr int kLongestRetryMs = 1000;
// How often a second start asks while no socket answers.
constexpr int kForwardRetryMs = 100;

bool isPrivateFolder(const QString &path)
{
    struct stat info {};
    const QByteArray native = QFile::encodeName(path);
    if (::lstat(native.constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

} // namespace

QString SingleInstance::privateFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateFolder(runtime))
        return runtime;
    const QString folder = QDir::temp().filePath(QStringLiteral("vitrolan-%1").arg(::getuid()));
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return isPrivateFolder(folder) ? folder : QString();
}

QString SingleInstance::socketPath(const QString &settingsFile)
{
    const QString folder = privateFolder();
    if (folder.isEmpty())
        return {};
    const QByteArray digest =
        QCryptographicHash::hash(QFileInfo(settingsFile).absoluteFilePath().toUtf8(), QCryptographicHash::Sha256);
    return folder + QStringLiteral("/vitrolan-") + QString::fromLatin1(digest.toHex().left(16));
}

std::optional<QByteArray> SingleInstance::takeLine(const QByteArray &buffer, bool *tooLong)
{
    *tooLong = false;
    const qsizetype end = buffer.indexOf('\n');
    if (end >= 0 && end <= SupportLink::maxAddressLength) {
        QByteArray line = buffer.left(end);
        if (line.endsWith('\r'))
            line.chop(1);
        return line;
    }
    if (end > SupportLink::maxAddressLength || buffer.size() > SupportLink::maxAddressLength)
        *tooLong = true;
    return std::nullopt;
}

SingleInstance::SingleInstance(QString path, QObject *parent)
    : QObject(parent), m_path(std::move(path)), m_server(new QLocalServer(this)), m_watch(new QTimer(this)),
      m_retryMs(kFirstRetryMs)
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
    m_watch->setSingleShot(true);
    connect(m_watch, &QTimer::timeout, this, &SingleInstance::watch);
}

SingleInstance::~SingleInstance()
{
    m_server->close();
    if (m_lock >= 0)
        ::close(m_lock);
}

bool SingleInstance::takeLock()
{
    const QByteArray native = QFile::encodeName(m_path + QStringLiteral(".lock"));
    m_lock = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_lock < 0)
        return true; // no lock to be had: decided by the socket alone, as before
    if (::flock(m_lock, LOCK_EX | LOCK_NB) == 0)
        return true;
    ::close(m_lock);
    m_lock = -1;
    return false;
}

bool SingleInstance::listen()
{
    if (m_path.isEmpty())
        return true; // no private folder: run alone, unreachable
    // Asked first: listening with user-only access binds elsewhere and moves
    // the socket into place, which would silently replace a running one.
    QLocalSocket probe;
    probe.connectToServer(m_path);
    if (probe.waitForConnected(1000)) {
        probe.abort();
        return false;
    }
    // Nobody answers, but the lock is held: an instance lives and is making
    // its socket again.
    if (!takeLock())
        return false;
    // A crashed run may have left its socket behind. When even a fresh
    // socket cannot be had, this run goes on and keeps trying.
    QLocalServer::removeServer(m_path);
    m_server->listen(m_path);
    watch();
    return true;
}

void SingleInstance::watch()
{
    if (m_server->isListening() && QFileInfo::exists(m_path)) {
        m_retryMs = kFirstRetryMs;
        m_watch->start(kWatchMs);
        return;
    }
    m_server->close();
    QLocalServer::removeServer(m_path);
    if (m_server->listen(m_path)) {
        m_retryMs = kFirstRetryMs;
        m_watch->start(kWatchMs);
        return;
    }
    m_watch->start(m_retryMs);
    m_retryMs = std::min(2 * m_retryMs, kLongestRetryMs);
}

bool SingleInstance::forward(const QString &path, const QString &line, int timeoutMs)
{
    if (path.isEmpty())
        return false;
    QLocalSocket socket;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        socket.connectToServer(path);
        if (socket.waitForConnected(int(std::max<qint64>(1, timeoutMs - clock.elapsed()))))
            break;
        socket.abort();
        if (clock.elapsed() + kForwardRetryMs >= timeoutMs)
            return false;
        QThread::msleep(kForwardRetryMs);
    }
    // A line longer than the receiver reads is never cut: the front of an
    // address can read as another address (a thanks, say). Nor is one that
    // holds a line end of its own, whose first line the receiver would read
    // as the whole. It is left out whole, and the empty line sent instead
    // only brings the window forward, as a first start with that address
    // opens the window and ignores it.
    QByteArray bytes = line.toUtf8();
    if (bytes.size() > SupportLink::maxAddressLength || bytes.contains('\n') || bytes.contains('\r'))
        bytes.clear();
    bytes += '\n';
    socket.write(bytes);
    const bool written = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return written;
}

void SingleInstance::accept()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        m_peers.append(socket);
        connect(socket, &QObject::destroyed, this, [this, socket] { m_peers.removeOne(socket); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { finish(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(kReadTimeoutMs, socket, [socket] { drop(socket); });
        if (m_peers.size() > kMaxPeers) {
            // Each open peer holds a descriptor; many idle ones would use up
            // the process's share and make the next accept fail.
            QLocalSocket *oldest = m_peers.takeFirst();
            drop(oldest);
            oldest->deleteLater();
        }
        read(socket);
    }
}

void SingleInstance::drop(QLocalSocket *socket)
{
    socket->setProperty("dropped", true);
    socket->setProperty("pending", QByteArray());
    socket->abort();
}

void SingleInstance::read(QLocalSocket *socket)
{
    if (socket->property("dropped").toBool())
        return;
    // Never more than one line's worth (plus its line end, and one byte more
    // to see that something follows) in memory.
    QByteArray buffer = socket->property("pending").toByteArray();
    buffer += socket->read(SupportLink::maxAddressLength + 3 - buffer.size());
    bool tooLong = false;
    const std::optional<QByteArray> line = takeLine(buffer, &tooLong);
    // A second line means the message was cut into lines by its sender: its
    // first line is only a part of it.
    if (tooLong || (line && buffer.indexOf('\n') + 1 < buffer.size())) {
        drop(socket);
        return;
    }
    socket->setProperty("pending", buffer);
}

void SingleInstance::finish(QLocalSocket *socket)
{
    // What came together with the end is read first.
    read(socket);
    if (socket->property("dropped").toBool())
        return;
    bool tooLong = false;
    const std::optional<QByteArray> line = takeLine(socket->property("pending").toByteArray(), &tooLong);
    socket->setProperty("dropped", true);
    if (line)
        Q_EMIT received(QString::fromUtf8(*line));
}
