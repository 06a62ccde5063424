#pragma once

// Answers of the web catalog service built from the demo data: one app, a batch of apps and
// pages of reviews. Paths and query items are parsed by DemoRouter; this class only shapes JSON.

#include "DemoData.h"

#include <QJsonObject>
#include <QStringList>
#include <QUrlQuery>

#include <optional>

// The query items of a catalog request that change the answer.
struct CatalogQuery {
    QString platform = QStringLiteral("iphone");
    QString language;                  // the requested "l"; empty asks for the storefront's default
    bool extend = false;               // without "extend" the store leaves the extended attributes out
    bool views = false;                // without "views" there is no "views" object
    QStringList include;               // relationships answered with their attributes
    std::optional<int> otherAppsLimit; // "sparseLimit[apps:developer-other-apps]"

    static CatalogQuery from(const QUrlQuery &query);
};

struct ReviewFeed {
    QJsonArray reviews;
    std::optional<int> nextOffset; // present while further reviews exist
};

class CatalogAnswers {
public:
    explicit CatalogAnswers(const DemoData &data) : m_data(data) {}

    // {"data": [item]}; absent when the app is unknown or not offered in the storefront (404).
    std::optional<QJsonObject> app(const DemoStorefront &storefront, const QString &appId, const CatalogQuery &query) const;
    // {"data": [...]}: the known, available apps among `ids`, each once, ascending by identifier.
    QJsonObject apps(const DemoStorefront &storefront, const QStringList &ids, const CatalogQuery &query) const;
    // Absent when the app is unknown or not offered in the storefront (404).
    std::optional<ReviewFeed> reviews(const DemoStorefront &storefront, const QString &appId, const QString &language, int offset,
                                      int limit) const;

private:
    QJsonObject item(const DemoApp &app, const DemoStorefront &storefront, const CatalogQuery &query) const;
    QJsonObject relationships(const QJsonObject &all, const DemoStorefront &storefront, const QString &language,
                              const CatalogQuery &query) const;

    const DemoData &m_data;
};
