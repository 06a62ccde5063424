#include "kit/paint/CapCache.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace kit {

size_t qHash(const CapKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.style, key.part, key.radius, key.scaleX, key.scaleY, key.width, key.height,
                      key.phaseX, key.phaseY, key.color);
}

struct CapCache::Private
{
    mutable QMutex mutex;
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
    QMutexLocker lock(&d->mutex);
    if (auto it = d->caps.constFind(key); it != d->caps.constEnd())
        return *it;
    QImage image = render();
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
    QMutexLocker lock(&d->mutex);
    return d->bytes;
}

int CapCache::entries() const
{
    QMutexLocker lock(&d->mutex);
    return int(d->caps.size());
}

void CapCache::clear()
{
    QMutexLocker lock(&d->mutex);
    d->caps.clear();
    d->bytes = 0;
}

} // namespace kit
