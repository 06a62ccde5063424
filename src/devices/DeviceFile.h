#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Reads one file of Xcode's device data, bounded. The data come from folders
// a user copied, so a name in them may be a FIFO (opening it for reading
// waits for a writer that never comes), a device such as /dev/zero (endless)
// or a link to either; their reported size is 0, so a check of the size alone
// lets them through. Only a regular file, after following links, is read,
// and never more than `maxBytes` of it, also when it grows while it is read.
namespace DeviceFile {

// The whole file; nothing when it cannot be opened, is not a regular file
// or holds more than `maxBytes`.
std::optional<QByteArray> read(const QString &path, qint64 maxBytes);

} // namespace DeviceFile
