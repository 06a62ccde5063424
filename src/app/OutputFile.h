#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <optional>

// Where the render tool puts its picture. A regular file (or nothing yet) is
// replaced atomically: the bytes go to a temporary file beside it that is
// renamed into place, so a failed write leaves an existing file as it was
// and never a half-written picture. Anything else that is already there and
// can take bytes (a character device such as a terminal or /dev/null, a FIFO
// another program reads from) is written into as it is and never replaced:
// renaming over it would swap a device or a pipe, even a system one when run
// as root, for a regular file. A folder and a socket (which no open() can
// reach) take no picture at all.
namespace OutputFile {

// Why the picture can never go to `path`, checked before anything is fetched
// or drawn: the path is empty, a folder or a socket stands there, or the
// folder it names does not exist. Nothing when it may go there.
std::optional<QString> refusal(const QString &path);

// Writes `bytes` to `path` as described above; the error's description
// otherwise. A FIFO that nobody reads, or a reader that stops taking bytes,
// fails once `deadline` has passed instead of waiting for ever.
std::optional<QString> write(const QString &path, const QByteArray &bytes, std::chrono::milliseconds deadline);

} // namespace OutputFile
