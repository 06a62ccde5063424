#include "kit/paint/CapCache.h"

#include "kit/ReadWriteLock.h"

#include <QHash>
#include <mutex>
#include <shared_mutex>

namespace kit {

size_t qHash(const CapKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.style, key.part, key.radius, key.scaleX, key.scaleY, key.width, key.height, key.phaseX,
                      key.phaseY, key.color);
}

struct CapCache::Private {
    // Painters on several threads look caps up under the read lock; a miss
    // renders outside any lock and inserts under the write lock.
    mutable ReadWriteLock lock;
    QHash<CapKey, QImage> caps;
    qint64 bytes = 0;
};

CapCache::CapCache() : d(std::make_unique<Private>()) {}
CapCache::~CapCache() = default;

CapCache &CapCache::instance()
{
    static CapCache cache;
    return cache;
}

QImage CapCache::cap(const CapKey &key, const std::function<QImage()> &render)
{
    {
        std::shared_lock lock(d->lock);
        if (auto it = d->caps.constFind(key); it != d->caps.constEnd())
            return *it;
    }
    QImage image = render();
    std::lock_guard lock(d->lock);
    // Another painter may have rendered the same cap meanwhile: the same pixels.
    if (auto it = d->caps.constFind(key); it != d->caps.constEnd())
        return *it;
    const qint64 cost = image.sizeInBytes() + kEntryCharge;
    if (d->bytes + cost > kByteBound) {
        d->caps.clear();
        d->bytes = 0;
    }
    // A cap larger than the whole bound is drawn but not kept.
    if (cost <= kByteBound) {
        d->caps.insert(key, image);
        d->bytes += cost;
    }
    return image;
}

qint64 CapCache::bytes() const
{
    std::shared_lock lock(d->lock);
    return d->bytes;
}

int CapCache::entries() const
{
    std::shared_lock lock(d->lock);
    return int(d->caps.size());
}

void CapCache::clear()
{
    std::lock_guard lock(d->lock);
    d->caps.clear();
    d->bytes = 0;
}

} // namespace kit
