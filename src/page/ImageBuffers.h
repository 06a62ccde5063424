#pragma once

#include <QImage>
#include <QSize>

// Pixel memory for decoded pictures, handed out as images that own it.
//
// A decoder writes every pixel of a screenshot into memory touched for the
// first time, and each first touch of a 4 KiB page costs a fault; on the
// machines measured the faults of a 780 x 1695 JPEG took about a third of its
// decoding, and giving the pages back at exit as long again. Pictures of a
// few megabytes (screenshots, banners) therefore start on a 2 MiB boundary
// and ask for transparent huge pages, which the system gives where it has
// them: one fault for every whole 2 MiB, small pages for the rest of the
// picture, so no more memory than the picture's own. The memory of a released
// picture is kept, up to keptBytesBound, for the next picture of the same
// byte size: a session that browses many screenshots of one device faults
// once for them. Smaller pictures (icons) are left to the ordinary allocator.
//
// The memory is handed out uncleared, so it is only for decoders that write
// every pixel. Safe from any thread.
namespace ImageBuffers {

// One transparent huge page on x86-64 and most ARM kernels.
inline constexpr qsizetype hugePageBytes = qsizetype(2) * 1024 * 1024;
// About a dozen screenshots' worth: a page's strip is re-decoded into it when
// the image cache evicted it, while a session that has moved on holds no more
// than this unused.
inline constexpr qsizetype keptBytesBound = qsizetype(64) * 1024 * 1024;

// The bytes a picture of `pixelBytes` takes here: whole pages of the system
// (`pageBytes`) from one huge page on; nothing (0) below that, where the
// ordinary allocator serves.
qsizetype blockBytes(qsizetype pixelBytes, qsizetype pageBytes);

// An image of `size` and `format` whose pixels are not cleared, starting on
// a huge page; a null image when the picture is smaller than one huge page,
// its size or format is not valid, or the memory cannot be had.
QImage allocate(QSize size, QImage::Format format);

// Bytes of released pictures held for reuse.
qsizetype keptBytes();

// Gives the memory of released pictures held for reuse back to the system.
void releaseKept();

} // namespace ImageBuffers
