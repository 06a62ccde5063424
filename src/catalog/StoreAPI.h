#pragma once

#include "catalog/AppRef.h"
#include "catalog/CatalogResponse.h"
#include "catalog/Product.h"
#include "catalog/RequestAbort.h"
#include "catalog/Review.h"
#include "catalog/SearchResponse.h"
#include "catalog/StoreError.h"
#include "catalog/Storefront.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

// The one component that talks to the store: stateless operations, each
// building its addresses, sending its requests one after another through the
// common GET and mapping the status to its result or an APIError. Decoding
// and transport failures are passed on unchanged.
//
// Identifiers that end up in an address (storefront: ASCII letters; app and
// developer: ASCII digits) are checked before anything is sent; anything else
// fails with APIError::invalidIdentifier, since a "/" or "?" in them would
// change which resource the address names.
namespace StoreAPI {

struct DeveloperApps {
    std::optional<QString> name;
    QList<AppRef> apps; // sorted by name
};

struct ReviewBatch {
    QList<Review> reviews;
    std::optional<qint64> next; // offset of the next page
};

// The app in a storefront, in `language` (absent: the storefront's default).
// `defaultLanguage` only fills Product::storefrontLanguage when the answer
// does not name its language. A Mac-only answer is asked again for the Mac.
QCoro::Task<StoreResult<Product>> fetchProduct(QString id, QString storefront, std::optional<QString> language,
                                               std::optional<QString> defaultLanguage, RequestAbort abort = {});

// Every storefront, sorted by its region name in the interface language.
QCoro::Task<StoreResult<QList<Storefront>>> fetchStorefronts(RequestAbort abort = {});

// The store's search, in the store's order.
QCoro::Task<StoreResult<QList<AppRef>>> search(QString term, QString storefront, RequestAbort abort = {});

// The developer's name and apps.
QCoro::Task<StoreResult<DeveloperApps>> developerApps(QString developerID, QString storefront, RequestAbort abort = {});

// Catalog items of many apps, in batches of 50, in the order of `ids`. Apps
// the store does not answer are missing; an app listed twice comes once, at
// its first position.
QCoro::Task<StoreResult<QList<CatalogResponse::Item>>> fetchApps(QStringList ids, QString storefront,
                                                                 std::optional<QString> language, RequestAbort abort = {});

// One page of reviews from `offset` on.
QCoro::Task<StoreResult<ReviewBatch>> reviews(QString appID, QString storefront, std::optional<QString> language, qint64 offset,
                                              RequestAbort abort = {});

// The identifier in typed or pasted text: the text itself when it is all
// numerals, else the digits after the first "id" with six or more digits (a
// product-page link). Never fails.
std::optional<QString> appID(const QString &text);

// App references of the "software" entries with an id and a name, each id
// once, in the given order.
QList<AppRef> appRefs(const QList<SearchResponse::Item> &items);

// The product of one catalog answer as fetchProduct hands it on: asked in
// `storefront` and `language` at `address`; the answer's own language, else
// `defaultLanguage`, as its storefront language.
Product makeProduct(CatalogResponse::Item item, const QString &storefront, const std::optional<QString> &language,
                    const std::optional<QString> &defaultLanguage, const QUrl &address);

// The catalog request for one app: the first item of a 200 answer; 404 is
// notAvailable(storefront), an empty list empty, any other status http.
QCoro::Task<StoreResult<CatalogResponse::Item>> fetchItem(QUrl address, QString storefront, RequestAbort abort = {});

} // namespace StoreAPI
