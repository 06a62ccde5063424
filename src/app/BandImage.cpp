#include "app/BandImage.h"

#include "page/ImageBuffers.h"

#include <limits>
#include <utility>

namespace BandImage {

namespace {

void releaseOwner(void *owner)
{
    delete static_cast<QImage *>(owner);
}

} // namespace

QImage allocate(int width, int rows)
{
    if (width <= 0 || rows <= 0)
        return {};
    constexpr QImage::Format format = QImage::Format_ARGB32_Premultiplied;
    const qsizetype stride = qsizetype(width) * 4;
    // Rows up to the end of the last huge page, so that every page of the
    // band can be a huge one; the band shows the rows asked for.
    const qsizetype bytes = stride * rows;
    const qsizetype whole = (bytes + ImageBuffers::hugePageBytes - 1) / ImageBuffers::hugePageBytes * ImageBuffers::hugePageBytes;
    const qsizetype allRows = whole / stride;
    if (allRows > std::numeric_limits<int>::max())
        return {};
    QImage memory = ImageBuffers::allocate(QSize(width, int(allRows)), format);
    // Below one huge page (narrow or short bands) the ordinary allocator serves.
    if (memory.isNull())
        return QImage(width, rows, format);
    // The band owns the only reference (a shared one would be copied on the
    // first write through bits()).
    auto *owner = new QImage(std::move(memory));
    QImage band(owner->bits(), width, rows, stride, format, releaseOwner, owner);
    if (band.isNull())
        delete owner;
    return band;
}

} // namespace BandImage
