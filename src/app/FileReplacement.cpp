#include "app/FileReplacement.h"

#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Tries before giving up on names that are all taken: six random letters
// and digits collide only when something else fills the folder on purpose.
constexpr int kNameTries = 100;

QByteArray randomSuffix()
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray suffix(".");
    for (int i = 0; i < 6; ++i)
        suffix += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return suffix;
}

} // namespace

Result<FileReplacement, int> FileReplacement::create(const QByteArray &path)
{
    struct stat existing {};
    const bool exists = ::stat(path.constData(), &existing) == 0 && S_ISREG(existing.st_mode);
    // Until the permissions of the file it replaces are copied, no one else
    // may open the temporary.
    const mode_t mode = exists ? 0600 : 0666;
    for (int tries = 0; tries < kNameTries; ++tries) {
        QByteArray temporary = path;
        temporary += randomSuffix();
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
        if (fd < 0) {
            if (errno == EEXIST || errno == EINTR)
                continue;
            return errno;
        }
        if (exists)
            ::fchmod(fd, existing.st_mode & 07777);
        return FileReplacement(path, temporary, fd);
    }
    return EEXIST;
}

FileReplacement::FileReplacement(QByteArray path, QByteArray temporary, int fd)
    : m_path(std::move(path)), m_temporary(std::move(temporary)), m_fd(fd)
{
}

FileReplacement::FileReplacement(FileReplacement &&other) noexcept
    : m_path(std::move(other.m_path)), m_temporary(std::move(other.m_temporary)), m_fd(std::exchange(other.m_fd, -1))
{
}

FileReplacement &FileReplacement::operator=(FileReplacement &&other) noexcept
{
    if (this != &other) {
        discard();
        m_path = std::move(other.m_path);
        m_temporary = std::move(other.m_temporary);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

FileReplacement::~FileReplacement()
{
    discard();
}

void FileReplacement::discard()
{
    if (m_fd < 0)
        return;
    ::close(m_fd);
    ::unlink(m_temporary.constData());
    m_fd = -1;
}

std::optional<int> FileReplacement::commit(const QByteArray &bytes)
{
    if (m_fd < 0)
        return EBADF;
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(m_fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            const int error = put < 0 ? errno : EIO;
            discard();
            return error;
        }
        written += put;
    }
    // On the disk before the name points at it: a crash just after the
    // rename must not leave an empty picture in place of the old one. A file
    // system without syncing (EINVAL) has nothing to wait for.
    if (::fsync(m_fd) != 0 && errno != EINVAL) {
        const int error = errno;
        discard();
        return error;
    }
    const int fd = std::exchange(m_fd, -1);
    if (::close(fd) != 0 && errno != EINTR) {
        const int error = errno;
        ::unlink(m_temporary.constData());
        return error;
    }
    if (::rename(m_temporary.constData(), m_path.constData()) != 0) {
        const int error = errno;
        ::unlink(m_temporary.constData());
        return error;
    }
    return std::nullopt;
}
