#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>

// Kind checks and readers over values read from Xcode's property lists and
// JSON files (see PropertyList and QJsonDocument::toVariant). Each kind check
// is strict: a Boolean is not a number here, a numeric text is not a number,
// null is nothing. The readers below them are lenient on purpose.
namespace XcodeValue {

inline bool isText(const QVariant &value)
{
    return value.typeId() == QMetaType::QString;
}

inline bool isBool(const QVariant &value)
{
    return value.typeId() == QMetaType::Bool;
}

inline bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// The value as a dictionary; nothing for any other kind.
inline std::optional<QVariantMap> map(const QVariant &value)
{
    if (value.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return value.toMap();
}

// The text, or nothing for any other kind.
inline std::optional<QString> text(const QVariant &value)
{
    if (!isText(value))
        return std::nullopt;
    return value.toString();
}

// A number (a Boolean counting as 0 or 1), or a text that reads wholly as
// a number; anything else, and any non-finite value, gives nothing.
std::optional<double> number(const QVariant &value);
// The same, but keeping NaN and the infinities: for the checks that count a
// number outside its range as damage rather than as missing.
std::optional<double> numeric(const QVariant &value);
// A version text to major.minor as one number: "17.0.1" -> 17.0,
// "17.10" -> 17.1, "18" -> 18. Only texts count.
std::optional<double> version(const QVariant &value);
// The path of a file named by device data inside `folder`; nothing for an
// empty name or one that would leave the folder.
std::optional<QString> fileIn(const QString &folder, const QString &name);

} // namespace XcodeValue
