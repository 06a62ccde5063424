#pragma once

#include <QByteArray>

// A look at a binary property list before the reader library sees it.
//
// The library copies strings and dictionary keys with strdup() and asserts
// that nothing was cut off, so a UTF-16 string or key holding U+0000 stops
// the whole process; an ASCII one holding a 0 byte it silently cuts short.
// Such a file cannot come from a device folder in working order; it is
// refused as damaged before it is parsed.
namespace BinaryPlistCheck {

// False for a binary list ("bplist00…") that has a text with a NUL inside,
// or whose trailer, offset table or string lengths do not fit the file (the
// library refuses those anyway). True for every other input, XML included.
bool textsAreClean(const QByteArray &bytes);

} // namespace BinaryPlistCheck
