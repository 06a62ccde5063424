#pragma once

#include <QString>
#include <QVariant>
#include <optional>

// Reads XML and binary property lists into plain Qt values:
// dictionary -> QVariantMap, array -> QVariantList, string -> QString,
// boolean -> bool, integer -> qint64, real -> double, data -> QByteArray.
//
// The reader library knows only unsigned integers and hands a negative
// integer over as a huge unsigned value; it is taken back as the signed
// 64-bit number that the file holds, so that a negative number reaches the
// range checks of the device data like any other. A value of a kind we do
// not use becomes an invalid QVariant, which every reader treats as missing.
//
// A list nested deeper than device data ever are does not parse (the library
// would exhaust the stack on it), nor does a binary list whose references run
// in a cycle, or whose shared objects the library would copy into a tree of
// more values than the file has bytes.
namespace PropertyList {

// Nothing when the file cannot be read or does not parse.
std::optional<QVariant> read(const QString &path);
std::optional<QVariant> parse(const QByteArray &bytes);

} // namespace PropertyList
