#pragma once

#include <QImage>

// Images for band buffers: ARGB32 premultiplied, over the decoded pictures'
// huge-page memory (ImageBuffers) when a band is big enough for it. A fresh
// buffer's first touch otherwise costs a page fault per 4 KiB, several
// milliseconds for one band of a phone page at 3x, paid by the band that first
// uses it (the first band among them, which the encoder waits for); and a
// released band's memory is kept there for the next render's bands.
namespace BandImage {

// `width` x `rows`, rows packed (4 bytes a pixel), contents undefined; null
// when the memory cannot be had.
QImage allocate(int width, int rows);

} // namespace BandImage
