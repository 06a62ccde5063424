/*
 * Answers icon requests from memory and starts a download for an address it doesn't hold yet. An
 * address moves from the loading set to either the icon cache or the failed cache, and loaded()
 * tells listeners to ask again.
 */
#include "window/AppIconStore.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

AppIconStore::AppIconStore(QObject *parent, qsizetype byteBound)
    : QObject(parent), m_network(new QNetworkAccessManager(this)), m_icons(byteBound), m_failed(failedBound)
{
}

bool AppIconStore::fetchable(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty()
           && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

QPixmap AppIconStore::icon(const QString &address)
{
    if (const QPixmap *found = m_icons.object(address))
        return *found;
    // An address in progress or known to have failed starts no second request, however often a row
    // is painted.
    if (m_loading.contains(address) || m_failed.contains(address) || !fetchable(address))
        return {};
    m_loading.insert(address);
    QNetworkRequest request{QUrl(address)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = m_network->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply, address] {
        reply->deleteLater();
        m_loading.remove(address);
        QPixmap image;
        if (reply->error() != QNetworkReply::NoError || !image.loadFromData(reply->readAll()) || image.isNull()) {
            m_failed.insert(address, new bool(true));
            return;
        }
        // An icon larger than the whole bound cannot be kept: it counts as
        // failed rather than being loaded again at every paint.
        const qsizetype bytes = qsizetype(image.width()) * image.height() * image.depth() / 8;
        // The cost is in bytes: 100 × 100 pixels at 32 bits count 40,000. QCache deletes a pixmap
        // it refuses, so nothing leaks here.
        if (!m_icons.insert(address, new QPixmap(image), qMax<qsizetype>(1, bytes))) {
            m_failed.insert(address, new bool(true));
            return;
        }
        // Sent after the insert, so a listener calling icon() at once finds the pixmap.
        Q_EMIT loaded(address);
    });
    return {};
}
