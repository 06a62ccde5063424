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

// More levels than this, and the file is not read.
inline constexpr int kMaxDepth = 256;

// Whether no stored value of the INI text can nest more than kMaxDepth levels
// deep. Every level of a stored QVariant begins with the number of its type,
// four bytes of which the first is 0 for every type that nests; a 0 byte of a
// value comes from a 0 byte of the file or from a \0…, \x… or octal escape
// that gives 0. Their count bounds the nesting from above, whatever the
// quotes, commas and line breaks of the file, and stays small for the values
// the program writes.
bool isShallow(QByteArrayView ini);

// The same for a settings file. A file that is missing or no regular file is
// shallow: QSettings finds nothing in it to decode.
bool fileIsShallow(const QString &path);

} // namespace SettingsNesting
