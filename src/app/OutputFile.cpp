#include "app/OutputFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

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

namespace OutputFile {

namespace {

using Clock = std::chrono::steady_clock;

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

enum class Kind { absent, regular, folder, socket, special };

Kind kindOf(const QString &path)
{
    struct stat info {};
    // Links are followed: what counts is what the bytes would reach.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return Kind::absent;
    if (S_ISREG(info.st_mode))
        return Kind::regular;
    if (S_ISSOCK(info.st_mode))
        return Kind::socket;
    return S_ISDIR(info.st_mode) ? Kind::folder : Kind::special;
}

// The folder the file goes into, as typed: "./" for a bare name, "/" for a
// name at the root. With its trailing slash, so that a look at it only
// succeeds for a folder.
QString folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QStringLiteral("./") : path.left(slash + 1);
}

// Whether the folder is known to be missing (or to be no folder); other
// failures to look, such as a folder that may not be entered, are left to
// the write, which reports them.
bool folderMissing(const QString &folder)
{
    struct stat info {};
    if (::stat(QFile::encodeName(folder).constData(), &info) == 0)
        return !S_ISDIR(info.st_mode);
    return errno == ENOENT || errno == ENOTDIR;
}

// The folder for the message: without its trailing slash, except the root.
QString shownFolder(const QString &folder)
{
    return folder.size() > 1 ? folder.chopped(1) : folder;
}

std::optional<QString> replaceAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failure(path, reason);
    }
    if (!file.commit())
        return failure(path, file.errorString());
    return std::nullopt;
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

std::optional<QString> refusal(const QString &path)
{
    if (path.isEmpty())
        return QCoreApplication::translate("RenderTool", "Der Ausgabepfad ist leer.");
    switch (kindOf(path)) {
    case Kind::folder:
        return failure(path, folderReason());
    case Kind::socket:
        return failure(path, socketReason());
    case Kind::absent:
        if (const QString folder = folderOf(path); folderMissing(folder))
            return failure(path,
                           QCoreApplication::translate("RenderTool", "Den Ordner „%1“ gibt es nicht.").arg(shownFolder(folder)));
        break;
    case Kind::regular:
    case Kind::special:
        break;
    }
    return std::nullopt;
}

std::optional<QString> write(const QString &path, const QByteArray &bytes, std::chrono::milliseconds deadline)
{
    switch (kindOf(path)) {
    case Kind::absent:
    case Kind::regular:
        return replaceAtomically(path, bytes);
    case Kind::folder:
        return failure(path, folderReason());
    case Kind::socket:
        // open() can never reach a socket; it would answer as a FIFO
        // without a reader does, until the deadline.
        return failure(path, socketReason());
    case Kind::special:
        break;
    }
    return writeInPlace(path, bytes, deadline);
}

} // namespace OutputFile
