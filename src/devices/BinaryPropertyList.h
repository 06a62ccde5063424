#pragma once

#include "devices/PropertyListLimits.h"

#include <QByteArray>
#include <QVariant>
#include <optional>

// Reads a binary property list ("bplist00…") into the plain values
// PropertyList describes.
//
// The objects are read along the references from the top object, with the
// open arrays and dictionaries on a stack of our own, and each object is read
// once: a shared one is taken again as the value already made (implicitly
// shared, so a reference costs no copy). Reading is linear in the file's
// size, whatever its shape: every object read is charged its bytes, and the
// objects of a list in working order do not overlap, so their bytes add up
// to less than the file's.
//
// The list does not parse when its trailer, offset table, references or
// lengths do not fit the file, an object is of a kind the format does not
// have, a text holds a NUL or is no valid UTF-16, a dictionary key is no
// text, references run in a cycle, or the list goes beyond `limits`. Counting
// each reference to a shared object as its own copy, the values bound also
// holds for every reader that walks the tree (forty levels of arrays that
// each refer twice to the next: 400 bytes, 2^40 values).
namespace BinaryPropertyList {

std::optional<QVariant> parse(const QByteArray &bytes, const PropertyListLimits &limits);

} // namespace BinaryPropertyList
