#pragma once

#include "catalog/Result.h"

#include <QByteArray>
#include <optional>

// New contents for one regular file, put in place whole or not at all: the
// bytes go to a temporary file beside the file (its name with ".XXXXXX"
// added), which is renamed over it once written and synced. The temporary
// is made when the replacement is, so a folder that takes no file, or a name
// it cannot hold, shows before anything is worth writing; a replacement
// dropped before commit() removes its temporary again.
//
// The path is taken as it is: links at the file are to be followed by the
// caller (renaming over a link would replace the link, not its file).
// Failures are errno values.
class FileReplacement {
public:
    // Makes the temporary beside `path` (native bytes). A file already there
    // passes its permissions on; a new one gets 0666 less the umask.
    static Result<FileReplacement, int> create(const QByteArray &path);

    FileReplacement(FileReplacement &&other) noexcept;
    FileReplacement &operator=(FileReplacement &&other) noexcept;
    FileReplacement(const FileReplacement &) = delete;
    FileReplacement &operator=(const FileReplacement &) = delete;
    ~FileReplacement();

    // Writes `bytes` to the temporary and renames it over the file; once.
    std::optional<int> commit(const QByteArray &bytes);

private:
    FileReplacement(QByteArray path, QByteArray temporary, int fd);
    void discard();

    QByteArray m_path;
    QByteArray m_temporary;
    int m_fd = -1; // -1 once committed or discarded
};
