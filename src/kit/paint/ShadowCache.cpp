/*
 * Turns a silhouette into its blurred shadow and remembers the result. A request normalizes the
 * pixel format, hashes the pixels with sigma and looks for a match under a shared lock. On a miss
 * it blurs a copy, then takes the lock exclusively and looks again before storing. The byte count
 * changes only together with the entries, under that exclusive lock.
 */
#include "kit/paint/ShadowCache.h"

#include "kit/ReadWriteLock.h"
#include "kit/paint/Blur.h"

#include <QHash>
#include <mutex>
#include <optional>
#include <shared_mutex>

namespace kit {

namespace {

struct Entry {
    QImage silhouette;
    double sigma = 0;
    QImage shadow;
};

size_t silhouetteHash(const QImage &image, double sigma)
{
    size_t hash = qHashMulti(0, image.width(), image.height(), sigma);
    // Counts pixel bytes only, so a width of 10 hashes 40 bytes per row and any padding stays out.
    // This needs a 32-bit format, which blurred() ensures. Each row's hash seeds the next, so row
    // order matters.
    const qsizetype rowBytes = qsizetype(image.width()) * 4;
    for (int y = 0; y < image.height(); ++y)
        hash = qHashBits(image.constScanLine(y), size_t(rowBytes), hash);
    return hash;
}

} // namespace

struct ShadowCache::Private {
    mutable ReadWriteLock lock;
    // A multi-hash, because different silhouettes may share a hash and must both stay findable.
    QMultiHash<size_t, Entry> entries;
    qint64 bytes = 0;

    // The caller must hold the lock, shared or exclusive. The returned image shares its pixels by
    // reference count, so it outlives a later clear.
    std::optional<QImage> find(size_t hash, const QImage &silhouette, double sigma) const
    {
        for (auto it = entries.constFind(hash); it != entries.constEnd() && it.key() == hash; ++it) {
            if (it->sigma == sigma && it->silhouette == silhouette)
                return it->shadow;
        }
        return std::nullopt;
    }
};

ShadowCache::ShadowCache() : d(std::make_unique<Private>()) {}
ShadowCache::~ShadowCache() = default;

ShadowCache &ShadowCache::instance()
{
    static ShadowCache cache;
    return cache;
}

QImage ShadowCache::blurred(const QImage &silhouette, double sigma)
{
    const QImage source = silhouette.format() == QImage::Format_ARGB32_Premultiplied
                              ? silhouette
                              : silhouette.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const size_t hash = silhouetteHash(source, sigma);
    {
        std::shared_lock lock(d->lock);
        if (std::optional<QImage> shadow = d->find(hash, source, sigma))
            return *shadow;
    }
    // A deep copy, since the blur works in place and source must stay unblurred to serve as the
    // entry's key.
    QImage shadow = source.copy();
    gaussianBlur(shadow, sigma);
    std::lock_guard lock(d->lock);
    // Another painter may have blurred the same silhouette meanwhile.
    if (std::optional<QImage> stored = d->find(hash, source, sigma))
        return *stored;
    const qint64 cost = source.sizeInBytes() + shadow.sizeInBytes();
    if (d->bytes + cost > kByteBound) {
        d->entries.clear();
        d->bytes = 0;
    }
    // A shadow larger than the whole bound is drawn but not kept.
    if (cost <= kByteBound) {
        d->entries.insert(hash, Entry{source, sigma, shadow});
        d->bytes += cost;
    }
    return shadow;
}

qint64 ShadowCache::bytes() const
{
    std::shared_lock lock(d->lock);
    return d->bytes;
}

int ShadowCache::entries() const
{
    std::shared_lock lock(d->lock);
    return int(d->entries.size());
}

void ShadowCache::clear()
{
    std::lock_guard lock(d->lock);
    d->entries.clear();
    d->bytes = 0;
}

} // namespace kit
