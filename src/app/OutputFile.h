#pragma once

#include "app/FileReplacement.h"
#include "catalog/Result.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <optional>

// Where the render tool puts its picture. A regular file (or nothing yet) is
// replaced atomically (FileReplacement): a failed write leaves an existing
// file as it was and never a half-written picture. Links at the path are
// followed first, so the picture lands in the file a link names and the link
// stays; a chain of links that never ends takes no picture. Anything else
// that is already there and can take bytes (a character device such as a
// terminal or /dev/null, a FIFO another program reads from) is written into
// as it is and never replaced: renaming over it would swap a device or a
// pipe, even a system one when run as root, for a regular file. A folder and
// a socket (which no open() can reach) take no picture at all.
class OutputFile {
public:
    // Ready to take the picture at `path`, or why it never can, before
    // anything is fetched or drawn: the path is empty, a folder, a socket or
    // an endless chain of links stands there, or the temporary file of the
    // replacement cannot be made (the folder is missing, is no folder, takes
    // no files, or the name is too long), with the system's reason. Devices
    // and FIFOs are opened only when written.
    static Result<OutputFile, QString> open(const QString &path);

    // Writes `bytes` as described above; the error's description otherwise.
    // A FIFO that nobody reads, or a reader that stops taking bytes, fails
    // once `deadline` has passed instead of waiting for ever. Once.
    std::optional<QString> write(const QByteArray &bytes, std::chrono::milliseconds deadline);

    // open() and write() in one.
    static std::optional<QString> write(const QString &path, const QByteArray &bytes, std::chrono::milliseconds deadline);

private:
    OutputFile(QString path, std::optional<FileReplacement> replacement);

    QString m_path;
    // None: a device or FIFO, written into in place.
    std::optional<FileReplacement> m_replacement;
};
