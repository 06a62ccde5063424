#include "page/ImageRequests.h"

#include "page/ImageCache.h"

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
