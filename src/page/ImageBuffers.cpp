#include "page/ImageBuffers.h"

#include <QMutex>

#include <cstdint>
#include <limits>
#include <map>
#include <sys/mman.h>
#include <unistd.h>

namespace ImageBuffers {

namespace {

struct Block {
    void *data = nullptr;
    qsizetype bytes = 0;
};

// Released blocks by size. Never destroyed: images in static caches may be
// released while the process exits.
struct Kept {
    QMutex lock;
    std::multimap<qsizetype, void *> blocks;
    qsizetype bytes = 0;
};

Kept &kept()
{
    static Kept *const instance = new Kept;
    return *instance;
}

// Maps `bytes` (whole pages) at a huge-page boundary: one huge page more is
// mapped and the ends outside the block are given back.
void *mapAligned(qsizetype bytes)
{
    const std::size_t length = std::size_t(bytes + hugePageBytes);
    void *mapped = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + std::uintptr_t(hugePageBytes) - 1) & ~(std::uintptr_t(hugePageBytes) - 1);
    if (aligned > start)
        munmap(mapped, aligned - start);
    const std::uintptr_t end = aligned + std::uintptr_t(bytes);
    if (start + length > end)
        munmap(reinterpret_cast<void *>(end), start + length - end);
    void *data = reinterpret_cast<void *>(aligned);
#ifdef MADV_HUGEPAGE
    // Only advice: where the system has no huge pages to spare (or none at
    // all), the block stays in small pages and works the same.
    madvise(data, std::size_t(bytes), MADV_HUGEPAGE);
#endif
    return data;
}

void *take(qsizetype bytes)
{
    Kept &k = kept();
    {
        QMutexLocker locker(&k.lock);
        if (const auto found = k.blocks.find(bytes); found != k.blocks.end()) {
            void *data = found->second;
            k.blocks.erase(found);
            k.bytes -= bytes;
            return data;
        }
    }
    return mapAligned(bytes);
}

void release(void *info)
{
    const Block *block = static_cast<const Block *>(info);
    Kept &k = kept();
    bool keep = false;
    {
        QMutexLocker locker(&k.lock);
        if (k.bytes + block->bytes <= keptBytesBound) {
            k.blocks.emplace(block->bytes, block->data);
            k.bytes += block->bytes;
            keep = true;
        }
    }
    if (!keep)
        munmap(block->data, std::size_t(block->bytes));
    delete block;
}

} // namespace

qsizetype blockBytes(qsizetype pixelBytes, qsizetype pageBytes)
{
    if (pixelBytes < hugePageBytes || pageBytes <= 0 || pixelBytes > std::numeric_limits<qsizetype>::max() - hugePageBytes * 2)
        return 0;
    return (pixelBytes + pageBytes - 1) / pageBytes * pageBytes;
}

QImage allocate(QSize size, QImage::Format format)
{
    if (size.isEmpty() || format == QImage::Format_Invalid)
        return {};
    // Lines as QImage lays them out itself: whole 32-bit words.
    const qsizetype depth = QImage::toPixelFormat(format).bitsPerPixel();
    const qsizetype bytesPerLine = ((qsizetype(size.width()) * depth + 31) >> 5) << 2;
    if (bytesPerLine > std::numeric_limits<qsizetype>::max() / size.height())
        return {};
    static const qsizetype pageBytes = sysconf(_SC_PAGESIZE);
    const qsizetype bytes = blockBytes(bytesPerLine * size.height(), pageBytes);
    if (bytes == 0)
        return {};
    void *data = take(bytes);
    if (!data)
        return {};
    auto *block = new Block{data, bytes};
    QImage image(static_cast<uchar *>(data), size.width(), size.height(), bytesPerLine, format, release, block);
    // An image that could not be made never calls its clean-up.
    if (image.isNull())
        release(block);
    return image;
}

void releaseKept()
{
    Kept &k = kept();
    std::multimap<qsizetype, void *> blocks;
    {
        QMutexLocker locker(&k.lock);
        blocks.swap(k.blocks);
        k.bytes = 0;
    }
    for (const auto &[bytes, data] : blocks)
        munmap(data, std::size_t(bytes));
}

qsizetype keptBytes()
{
    Kept &k = kept();
    QMutexLocker locker(&k.lock);
    return k.bytes;
}

} // namespace ImageBuffers
