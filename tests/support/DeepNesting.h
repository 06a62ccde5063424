#pragma once

#include <QByteArray>

// Inputs nested far deeper than any reader of the program accepts, written
// straight as bytes: a nested value built in memory first would exhaust the
// test's own stack when it is destroyed.
namespace DeepNesting {

// An XML property list of `depth` nested arrays around one string.
QByteArray xmlPlist(int depth);
// A binary property list of `depth` nested one-element arrays around one
// string, the outermost array its top object (four-byte offsets and
// references, about nine bytes per level).
QByteArray binaryPlist(int depth);
// A binary property list whose top array holds an array that holds the top
// array again.
QByteArray cyclicBinaryPlist();
// A binary property list of `depth` nested two-element arrays whose two
// elements are one and the same inner array: a few bytes per level, but
// 2^depth paths from the top down.
QByteArray sharedBinaryPlist(int depth);
// `depth` nested JSON arrays around 0, or objects {"a":{"a":…0}}.
QByteArray jsonArrays(int depth);
QByteArray jsonObjects(int depth);
// A settings file in QSettings' INI form whose `key` holds a list nested
// `depth` deep, written as QSettings writes such a value ("@Variant(…)").
QByteArray iniVariantList(const char *key, int depth);

} // namespace DeepNesting
