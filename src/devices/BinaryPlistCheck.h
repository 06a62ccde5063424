#pragma once

#include <QByteArray>

// A look at a binary property list before the reader library sees it.
//
// The library copies strings and dictionary keys with strdup() and asserts
// that nothing was cut off, so a UTF-16 string or key holding U+0000 stops
// the whole process; an ASCII one holding a 0 byte it silently cuts short.
// Such a file cannot come from a device folder in working order; it is
// refused as damaged before it is parsed.
//
// The library also builds and frees a list's tree by recursion, one call per
// nested array or dictionary, and a list of 100,000 nested one-element arrays
// (900 KB) runs the stack out; and it copies a shared object anew for every
// reference to it. The shape of the object graph is therefore measured here
// first, and a reference cycle, which no writer makes, counts as damage.
namespace BinaryPlistCheck {

// False for a binary list ("bplist00…") that has a text with a NUL inside,
// or whose trailer, offset table or string lengths do not fit the file (the
// library refuses those anyway). True for every other input, XML included.
bool textsAreClean(const QByteArray &bytes);

// False for a binary list whose arrays and dictionaries nest more than
// `maxDepth` (below 254) deep along the references from its top object, or
// whose references lead back into a container that holds them (a cycle), or
// whose tree, with a copy of a shared object for every reference to it as the
// library builds it, would hold more values than the file has bytes, or
// whose trailer, references or container lengths do not fit the file. The
// walk keeps its own stack and visits each object once. True for every other
// input, XML included.
bool nestsWithin(const QByteArray &bytes, int maxDepth);

} // namespace BinaryPlistCheck
