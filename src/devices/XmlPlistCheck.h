#pragma once

#include <QByteArrayView>

// A look at an XML property list before the reader library sees it.
//
// The library builds and frees the tree of a list by recursion, one call per
// nested <array> or <dict>, so a 2-MB list of 175,000 nested arrays runs the
// stack out before anything of ours could count the levels. The nesting is
// therefore measured here, on the bytes, in one pass without recursion.
namespace XmlPlistCheck {

// False for a list whose <array> and <dict> elements nest more than
// `maxDepth` deep, and for any text that is no XML at all (the library reads
// nothing else but binary lists, which BinaryPlistCheck measures).
//
// The count errs on the deep side only: an opening tag counts wherever it
// stands, also inside a comment, a CDATA section, a processing instruction
// or a DOCTYPE; a closing tag counts only outside them. However the library
// delimits those, it never nests deeper than this count.
bool nestsWithin(QByteArrayView xml, int maxDepth);

} // namespace XmlPlistCheck
