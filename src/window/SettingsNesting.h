#pragma once

#include <QByteArrayView>
#include <QString>

// A look at the settings file before QSettings reads it.
//
// QSettings turns a value stored as "@Variant(…)" or "@DateTime(…)" back into
// a QVariant with QDataStream, which recurses once per nested list, map or
// pair, without any bound. A 4-MB settings file whose value nests 200,000
// lists deep therefore ends the program with a stack overflow as soon as any
// key of its section is read, and at the first setting written (QSettings
// then parses the whole file). The program itself stores texts, numbers,
// flags, byte arrays and points in time, nothing nested.
namespace SettingsNesting {

// The most 0 characters the whole file may hold, all its values together;
// more, and the file is not read. A bound on the file, not on one value: it
// caps every value's nesting at as many levels and stays far above the few
// zeros of the points in time the program stores.
inline constexpr int kMaxZeros = 256;

// Whether the INI text holds at most kMaxZeros 0 characters, so that no stored
// value can nest deeper than that. Every level of a stored QVariant begins
// with the number of its type, four bytes of which the first is 0 for every
// type that nests; a 0 byte of a value comes from a 0 byte of the file or
// from a \0…, \x… or octal escape that gives 0. Counted over the whole
// file, the zeros bound the nesting from above whatever the quotes, commas
// and line breaks of the file.
bool isShallow(QByteArrayView ini);

// The same for a settings file. A file that is missing or no regular file is
// shallow: QSettings finds nothing in it to decode.
bool fileIsShallow(const QString &path);

} // namespace SettingsNesting
