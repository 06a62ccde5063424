#include "window/AppIconStore.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

AppIconStore::AppIconStore(QObject *parent) : QObject(parent), m_network(new QNetworkAccessManager(this)) {}

bool AppIconStore::fetchable(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty()
           && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

QPixmap AppIconStore::icon(const QString &address)
{
    const auto found = m_icons.constFind(address);
    if (found != m_icons.constEnd())
        return *found;
    if (m_asked.contains(address) || !fetchable(address))
        return {};
    m_asked.insert(address);
    QNetworkRequest request{QUrl(address)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = m_network->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply, address] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError)
            return;
        QPixmap image;
        if (image.loadFromData(reply->readAll()) && !image.isNull()) {
            m_icons.insert(address, image);
            Q_EMIT loaded(address);
        }
    });
    return {};
}
