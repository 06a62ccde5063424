#pragma once

#include "devices/PropertyListLimits.h"

#include <QByteArray>
#include <QVariant>
#include <optional>

// Reads an XML property list into the plain values PropertyList describes.
//
// The reading is strict and has no recursion: Qt's stream reader checks that
// the text is well-formed XML, and the values are built on a stack of our
// own, so what is checked is exactly what is read. Anything the format does
// not hold is damage and the whole list does not parse: markup that is not
// well-formed, an element of another name, text between elements, a key
// without its value, a number or data that does not read, a declared or
// unknown entity, a document type with declarations of its own, more than one
// value, a stretch of more '=' signs than the markup of a list needs, or a
// list beyond `limits`. The <plist> element around the value may
// be left out.
namespace XmlPropertyList {

std::optional<QVariant> parse(const QByteArray &xml, const PropertyListLimits &limits);

} // namespace XmlPropertyList
