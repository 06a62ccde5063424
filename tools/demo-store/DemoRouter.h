#pragma once

// Turns one request (method and address) into one reply: the routes of the web catalog service,
// the lookup and search service, the generated images and the preview clips.
// Every JSON answer has "{{base}}" replaced by the store's own base address and "{{storefront}}"
// by the storefront of the request.

#include "ArtworkImage.h"
#include "CatalogAnswers.h"
#include "DemoData.h"
#include "SearchAnswers.h"

#include <QByteArray>
#include <QCache>
#include <QList>
#include <QUrl>

#include <utility>

struct DemoReply {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    // Beyond the content type and length.
    QList<std::pair<QByteArray, QByteArray>> headers;
};

class DemoRouter {
public:
    // `base` is the address the store listens on, such as http://127.0.0.1:8080 (no trailing "/").
    DemoRouter(const DemoData &data, const QString &base);

    // `range` is the request's Range header (the clips are served in parts).
    DemoReply handle(bool isGet, const QUrl &url, const QByteArray &range = {});

private:
    DemoReply catalog(const QStringList &segments, const QUrl &url);
    DemoReply reviews(const DemoStorefront &storefront, const QString &appId, const QUrl &url);
    DemoReply search(const QUrlQuery &query);
    DemoReply lookup(const QUrlQuery &query);
    DemoReply image(const QString &name, const QString &file);
    DemoReply video(const QString &file, const QByteArray &range) const;
    DemoReply json(const QJsonObject &answer, const QString &storefront) const;

    const DemoData &m_data;
    QByteArray m_base;
    CatalogAnswers m_catalog;
    SearchAnswers m_search;
    // Encoded images by address; a page asks for the same sizes again and again. Bounded by bytes
    // (cost in KiB) so a long session cannot grow without limit.
    QCache<QString, ArtworkImage::Encoded> m_images;
};
