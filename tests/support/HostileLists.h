#pragma once

#include <QByteArray>
#include <QList>

// Property lists shaped to make a reader crash, hang or fill the memory,
// written straight as bytes. Shared by the device tests and the property
// list benchmark, which makes each shape as large as a device file may be.
namespace HostileLists {

// A binary list of these objects, in order, with references and offsets of
// the given widths in bytes; `top` is the index of the top object.
QByteArray binaryList(const QList<QByteArray> &objects, int referenceWidth, int offsetWidth, quint64 top = 0);
// A reference to object `index`, `width` bytes wide, for the objects above.
QByteArray reference(quint64 index, int width);

// XML: `depth` nested arrays, each opened as <array a="/>"> (a reader that
// skips quoted text where a scan of the tags does not sees no nesting at
// all), around the string "x".
QByteArray xmlQuotedAttributeArrays(int depth);
// XML: `depth` nested arrays around "x" whose closing tags are hidden in
// comments, so a scan of the tags sees every array closed at once.
QByteArray xmlCommentedClosingArrays(int depth);
// XML: a <plist> element with `count` attributes of different names.
QByteArray xmlManyAttributes(int count);
// XML: a document type that declares `count` default attributes for arrays,
// then one array.
QByteArray xmlDeclaredAttributes(int count);
// XML: entities that each stand for ten of the one before, `levels` deep,
// the last one used in a string.
QByteArray xmlEntityExpansion(int levels);
// XML: a flat array of `count` <true/> values.
QByteArray xmlFlatArray(qint64 count);

// One array of `count` references to a single integer object (5), one byte
// each.
QByteArray binarySharedIntegers(qint64 count);
// One array of `count` integer objects of their own, the i-th holding i % 256.
QByteArray binaryIntegers(qint64 count);
// A string of `length` bytes and an offset table of `entries` entries that
// all point at it. The top object is the string itself, or, `referenced`, an
// array that refers to every entry.
QByteArray binarySharedStringTable(qint64 length, qint64 entries, bool referenced);
// An array of `count` strings whose objects overlap: each starts ten bytes
// after the one before and claims the bytes up to the end of the objects.
QByteArray binaryOverlappingStrings(qint64 count);

} // namespace HostileLists
