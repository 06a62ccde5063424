#pragma once

#include "kit/ImageProvider.h"

#include <QList>
#include <QMutex>
#include <QSet>
#include <QUrl>

class ImageCache;

// The image addresses one still render's page asked for, gathered while it
// is evaluated. A render hands its own down through the environment's image
// provider, so two renders (or two tiles of a comparison) never share a
// request list; the renderer loads the list between its passes. Pictures
// come from the image cache as it stands.
class ImageRequests : public kit::ImageProvider {
public:
    explicit ImageRequests(ImageCache &cache);

    QImage image(const QString &source, QSizeF pointSize, double scale) const override;
    void request(const QString &source) const override;
    // Every address asked for so far, once each, in the order first asked.
    QList<QUrl> addresses() const;
    // Whether the cache holds the picture of every address asked for so far.
    bool allStored() const;

private:
    ImageCache &m_cache;
    mutable QMutex m_lock; // guards the two below: pages may be evaluated on any thread
    mutable QList<QUrl> m_addresses;
    mutable QSet<QUrl> m_seen;
};
