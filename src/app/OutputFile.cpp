#include "app/OutputFile.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

// Links followed at the path before it counts as an endless chain: the
// limit the system itself applies to one lookup (MAXSYMLINKS).
constexpr int kMaxLinks = 40;

QString failure(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("RenderTool", "Die Datei „%1“ konnte nicht geschrieben werden: %2").arg(path, reason);
}

QString folderReason()
{
    return QCoreApplication::translate("RenderTool", "Dort steht ein Ordner.");
}

QString socketReason()
{
    return QCoreApplication::translate("RenderTool", "Dort steht ein Socket, der keine Daten annimmt.");
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

enum class Kind { absent, regular, folder, socket, special, endlessLinks };

// Where the bytes for a path land once its links are followed.
struct Landing {
    QByteArray path;
    Kind kind;
};

// The folder part of a native path with its trailing slash; empty for a
// bare name, which a link's target then names from the working folder too.
QByteArray folderPart(const QByteArray &path)
{
    return path.left(path.lastIndexOf('/') + 1);
}

Kind kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return Kind::regular;
    if (S_ISSOCK(mode))
        return Kind::socket;
    return S_ISDIR(mode) ? Kind::folder : Kind::special;
}

// Follows the links at `path` one by one, a relative target from the
// link's own folder. Nothing to look at (a missing folder, a name too long)
// counts as absent: making the file there tells why.
Landing follow(const QByteArray &path)
{
    QByteArray at = path;
    for (int links = 0;; ++links) {
        struct stat info {};
        if (::lstat(at.constData(), &info) != 0)
            return {at, Kind::absent};
        if (!S_ISLNK(info.st_mode))
            return {at, kindOf(info.st_mode)};
        if (links == kMaxLinks)
            return {at, Kind::endlessLinks};
        QByteArray target(qsizetype(std::max<off_t>(info.st_size, 0)) + 1, Qt::Uninitialized);
        const ssize_t length = ::readlink(at.constData(), target.data(), size_t(target.size()));
        if (length <= 0 || length >= target.size())
            return {at, Kind::absent}; // changed meanwhile: the making tells
        target.truncate(length);
        at = target.startsWith('/') ? target : folderPart(at) + target;
    }
}

// Why no file can be made at `landing`: a missing folder is named (it may
// be the folder a link points into), anything else is the system's reason.
QString creationReason(const QByteArray &landing, int error)
{
    if (error != ENOENT)
        return systemReason(error);
    QString folder = QFile::decodeName(folderPart(landing));
    if (folder.isEmpty())
        folder = QStringLiteral(".");
    else if (folder.size() > 1)
        folder.chop(1);
    return QCoreApplication::translate("RenderTool", "Den Ordner „%1“ gibt es nicht.").arg(folder);
}

Result<FileReplacement, QString> replacementAt(const QString &path, const QByteArray &landing)
{
    Result<FileReplacement, int> replacement = FileReplacement::create(landing);
    if (!replacement)
        return failure(path, creationReason(landing, replacement.error()));
    return std::move(replacement).value();
}

std::optional<QString> commit(const QString &path, FileReplacement &replacement, const QByteArray &bytes)
{
    if (const std::optional<int> error = replacement.commit(bytes))
        return failure(path, systemReason(*error));
    return std::nullopt;
}

// For a path that just turned out to be a regular file after all.
std::optional<QString> replaceAtomically(const QString &path, const QByteArray &bytes)
{
    Result<FileReplacement, QString> replacement = replacementAt(path, follow(QFile::encodeName(path)).path);
    if (!replacement)
        return replacement.error();
    return commit(path, *replacement, bytes);
}

// A reader that went away raises SIGPIPE, which would end the process
// before the error could be reported. Blocked on this thread while the
// special file is written; a signal raised meanwhile is taken back before
// the old mask returns.
class PipeSignalBlocked {
public:
    PipeSignalBlocked()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_old);
    }
    ~PipeSignalBlocked()
    {
        const timespec none{0, 0};
        while (sigtimedwait(&m_pipe, nullptr, &none) > 0) {
        }
        pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
    }
    PipeSignalBlocked(const PipeSignalBlocked &) = delete;
    PipeSignalBlocked &operator=(const PipeSignalBlocked &) = delete;

private:
    sigset_t m_pipe;
    sigset_t m_old;
};

int remainingMs(Clock::time_point end)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    return int(std::max<long long>(0, left));
}

// Opens without waiting: a FIFO without a reader answers ENXIO at once
// (instead of blocking the open for ever) and is asked again until the end.
int openSpecial(const QByteArray &native, Clock::time_point end, int *error)
{
    for (;;) {
        const int fd = ::open(native.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd >= 0)
            return fd;
        *error = errno;
        if (*error == EINTR)
            continue;
        if (*error != ENXIO || Clock::now() >= end)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(50, remainingMs(end) + 1)));
    }
}

std::optional<QString> writeInPlace(const QString &path, const QByteArray &bytes, std::chrono::milliseconds deadline)
{
    const Clock::time_point end = Clock::now() + deadline;
    const QByteArray native = QFile::encodeName(path);
    const PipeSignalBlocked blocked;
    int error = 0;
    const int fd = openSpecial(native, end, &error);
    if (fd < 0) {
        if (error == ENXIO)
            return failure(path, QCoreApplication::translate("RenderTool", "Niemand liest die Daten."));
        return failure(path, systemReason(error));
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && (S_ISREG(info.st_mode) || S_ISDIR(info.st_mode))) {
        // Swapped between the look and the open: a regular file is replaced
        // as usual, and a folder is never written to.
        ::close(fd);
        return S_ISREG(info.st_mode) ? replaceAtomically(path, bytes) : failure(path, folderReason());
    }
    qsizetype written = 0;
    std::optional<QString> result;
    while (written < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (put > 0) {
            written += put;
            continue;
        }
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0 && errno != EAGAIN) {
            result = failure(path, systemReason(errno));
            break;
        }
        // Full: wait for the reader, but not past the end.
        pollfd ready{fd, POLLOUT, 0};
        const int left = remainingMs(end);
        if (left == 0 || ::poll(&ready, 1, left) == 0) {
            result = failure(path, QCoreApplication::translate("RenderTool", "Die Daten wurden nicht rechtzeitig abgenommen."));
            break;
        }
    }
    if (::close(fd) != 0 && !result && errno != EINTR)
        result = failure(path, systemReason(errno));
    return result;
}

} // namespace

OutputFile::OutputFile(QString path, std::optional<FileReplacement> replacement)
    : m_path(std::move(path)), m_replacement(std::move(replacement))
{
}

Result<OutputFile, QString> OutputFile::open(const QString &path)
{
    if (path.isEmpty())
        return QCoreApplication::translate("RenderTool", "Der Ausgabepfad ist leer.");
    const Landing landing = follow(QFile::encodeName(path));
    switch (landing.kind) {
    case Kind::folder:
        return failure(path, folderReason());
    case Kind::socket:
        // open() can never reach a socket; it would answer as a FIFO
        // without a reader does, until the deadline.
        return failure(path, socketReason());
    case Kind::endlessLinks:
        // Renaming over the link would end the chain with a regular file.
        return failure(path, systemReason(ELOOP));
    case Kind::special:
        return OutputFile(path, std::nullopt);
    case Kind::regular:
        // A file its owner made read-only is not replaced behind their back.
        if (::access(landing.path.constData(), W_OK) != 0)
            return failure(path, systemReason(errno));
        break;
    case Kind::absent:
        break;
    }
    Result<FileReplacement, QString> replacement = replacementAt(path, landing.path);
    if (!replacement)
        return replacement.error();
    return OutputFile(path, std::move(replacement).value());
}

std::optional<QString> OutputFile::write(const QByteArray &bytes, std::chrono::milliseconds deadline)
{
    if (m_replacement)
        return commit(m_path, *m_replacement, bytes);
    return writeInPlace(m_path, bytes, deadline);
}

std::optional<QString> OutputFile::write(const QString &path, const QByteArray &bytes, std::chrono::milliseconds deadline)
{
    Result<OutputFile, QString> output = open(path);
    if (!output)
        return output.error();
    return output->write(bytes, deadline);
}
