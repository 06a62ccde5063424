/*
 * Answers pictures only from what the cache already holds and gathers requested addresses without
 * repeats; asking for an image here neither loads it nor records it.
 */
#include "page/ImageRequests.h"

#include "page/ImageCache.h"

#include <algorithm>

ImageRequests::ImageRequests(ImageCache &cache) : m_cache(cache) {}

QImage ImageRequests::image(const QString &source, QSizeF, double) const
{
    return m_cache.image(QUrl(source)).value_or(QImage());
}

void ImageRequests::request(const QString &source) const
{
    const QUrl address(source);
    QMutexLocker locker(&m_lock);
    if (!m_seen.contains(address)) {
        m_seen.insert(address);
        m_addresses.append(address);
    }
}

QList<QUrl> ImageRequests::addresses() const
{
    QMutexLocker locker(&m_lock);
    return m_addresses;
}

bool ImageRequests::allStored() const
{
    // addresses() returns a copy, so m_lock is released before the cache is asked; nothing
    // requested counts as all stored.
    const QList<QUrl> asked = addresses();
    return std::all_of(asked.begin(), asked.end(), [this](const QUrl &address) { return m_cache.image(address).has_value(); });
}
