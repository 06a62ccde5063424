#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>

// Kind checks over values read from Xcode's property lists and JSON files
// (see PropertyList and QJsonDocument::toVariant). Each check is strict: a
// Boolean is not a number here, a numeric text is not a number, null is
// nothing.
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

} // namespace XcodeValue
