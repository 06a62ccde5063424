#pragma once

#include <QString>
#include <QVariant>
#include <optional>

// Reads XML and binary property lists into plain Qt values:
// dictionary -> QVariantMap, array -> QVariantList, string -> QString,
// boolean -> bool, integer -> qint64, real -> double, data -> QByteArray.
//
// The reader library knows only unsigned integers and hands a negative
// integer over as a huge unsigned value; such an integer (and any value of a
// kind we do not use) becomes an invalid QVariant, which every reader of
// device data treats as missing.
namespace PropertyList {

// Nothing when the file cannot be read or does not parse.
std::optional<QVariant> read(const QString &path);
std::optional<QVariant> parse(const QByteArray &bytes);

} // namespace PropertyList
