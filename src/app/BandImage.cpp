#include "app/BandImage.h"

#include <cstdlib>
#include <limits>
#ifdef __linux__
#include <sys/mman.h>
#endif

namespace BandImage {
namespace {

// The size of a huge page on x86-64 and arm64 with 4 KiB pages; the memory is
// aligned to it and rounded up to whole ones, so every page of it can be huge.
constexpr size_t kHugePage = size_t(2) << 20;

void release(void *memory) { std::free(memory); }

} // namespace

QImage allocate(int width, int rows)
{
    if (width <= 0 || rows <= 0)
        return {};
    const qsizetype stride = qsizetype(width) * 4;
    if (stride > std::numeric_limits<int>::max())
        return {};
    // At most 2^31 x 2^31 bytes: no overflow on 64 bits.
    const size_t bytes = (size_t(stride) * size_t(rows) + kHugePage - 1) / kHugePage * kHugePage;
    void *memory = std::aligned_alloc(kHugePage, bytes);
    if (!memory)
        return {};
#ifdef MADV_HUGEPAGE
    // Advice only: where the kernel declines, the pages are ordinary ones.
    madvise(memory, bytes, MADV_HUGEPAGE);
#endif
    QImage image(static_cast<uchar *>(memory), width, rows, stride, QImage::Format_ARGB32_Premultiplied, release, memory);
    if (image.isNull())
        std::free(memory);
    return image;
}

} // namespace BandImage
