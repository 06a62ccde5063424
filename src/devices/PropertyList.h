#pragma once

#include <QString>
#include <QVariant>
#include <optional>

// Reads XML and binary property lists into plain Qt values:
// dictionary -> QVariantMap, array -> QVariantList, string -> QString,
// boolean -> bool, integer -> qint64, real -> double, data -> QByteArray.
// A date or an object reference, kinds the device data do not use, becomes
// an invalid QVariant, which every reader treats as missing.
//
// An integer above the signed 64-bit range is the negative number the file
// holds in two's complement: binary lists store every integer so, and a
// negative number must reach the range checks of the device data as one.
//
// Both forms are read by readers of our own (XmlPropertyList,
// BinaryPropertyList) that check the file while they read it, keep their own
// stack and take time linear in the file's size, so no file can stop or hang
// the program. A damaged list does not parse at all, nor does one nested
// deeper than device data ever are.
namespace PropertyList {

// Nothing when the file cannot be read or does not parse.
std::optional<QVariant> read(const QString &path);
std::optional<QVariant> parse(const QByteArray &bytes);

} // namespace PropertyList
