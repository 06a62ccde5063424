#pragma once

#include "catalog/AppAttributes.h"
#include "catalog/AppRef.h"
#include "catalog/CatalogResponse.h"
#include "catalog/InAppPurchase.h"
#include "catalog/Variant.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QUrl>
#include <optional>

// One fetched app: its catalog attributes with the storefront and language
// it was fetched for. Built only by the store client's product request and
// never changed afterwards. Every derived view below is computed anew at each
// call; product maps are small.
//
// Wherever the platforms are walked, it is in ascending order of their keys
// (QMap order: "appletv" before "ios" before "osx").
struct Product {
    QString id;
    QString storefront;
    std::optional<QString> requestedLanguage;
    std::optional<QString> storefrontLanguage;
    AppAttributes attributes;
    QUrl requestURL;
    QMap<QString, CatalogResponse::Relationship> relationships;
    QList<InAppPurchase> inAppPurchases;

    // Every variant any platform offers, once each, "default/default" first,
    // the rest ascending by identifier.
    QList<Variant> variants() const;
    // The media set of a variant ("outer/inner") on a platform.
    std::optional<MediaSet> media(const QString &platform, const QString &variantID) const;
    // The "ios" icon, else the first platform's in key order that has one.
    std::optional<Artwork> iconArtwork() const;
    AppRef appRef() const;
    // The union of the platforms' locales; the first entry per tag wins.
    QList<LocaleInfo> supportedLocales() const;
    // Exact tag match, else the same language part (case counts).
    bool hasLocalization(const QString &languageTag) const;
};
