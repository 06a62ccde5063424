/*
 * Builds the catalogue's JSON answers from the demo data: one app, several apps, or a page of
 * reviews. CatalogQuery::from first reads the query string into plain fields. app and apps then
 * pick apps available in the storefront and pass each to item, which settles the language, takes
 * the app's JSON, trims what the query did not ask for and has relationships fill in or shorten
 * the linked entries. An unknown or unavailable app gives nullopt when asked for singly and is
 * left out of lists.
 */
#include "CatalogAnswers.h"

#include <QHash>
#include <QSet>
#include <QUrl>

namespace {

// Attribute keys that the product request asks for in its "extend" list; a request without that
// list (the batch request) gets answers without them, as the store does.
const QStringList &extendedAppKeys()
{
    static const QStringList keys{QStringLiteral("ageRating"), QStringLiteral("privacy"), QStringLiteral("privacyDetails"),
                                  QStringLiteral("sellerInfo"), QStringLiteral("requirementsByDeviceFamily")};
    return keys;
}

const QStringList &extendedPlatformKeys()
{
    static const QStringList keys{QStringLiteral("customAttributes"),
                                  QStringLiteral("description"),
                                  QStringLiteral("promotionalText"),
                                  QStringLiteral("versionHistory"),
                                  QStringLiteral("installSizeByDeviceInBytes"),
                                  QStringLiteral("privacyPolicyUrl"),
                                  QStringLiteral("supportURLForLanguage"),
                                  QStringLiteral("websiteUrl")};
    return keys;
}

// App keys sit directly in the attributes, platform keys inside each entry of platformAttributes,
// hence the two passes. toObject() returns a copy, so every changed object has to be put back into
// its parent or the removals would be lost. An item without platformAttributes comes out with an
// empty one.
QJsonObject withoutExtendedKeys(QJsonObject item)
{
    QJsonObject attributes = item.value(QStringLiteral("attributes")).toObject();
    for (const QString &key : extendedAppKeys())
        attributes.remove(key);
    QJsonObject platforms = attributes.value(QStringLiteral("platformAttributes")).toObject();
    for (auto it = platforms.begin(); it != platforms.end(); ++it) {
        QJsonObject platform = it.value().toObject();
        for (const QString &key : extendedPlatformKeys())
            platform.remove(key);
        it.value() = platform;
    }
    attributes.insert(QStringLiteral("platformAttributes"), platforms);
    item.insert(QStringLiteral("attributes"), attributes);
    return item;
}

// What a related app carries: the fields the store includes for "developer-other-apps".
QJsonObject relatedAppAttributes(const QJsonObject &item)
{
    const QJsonObject attributes = item.value(QStringLiteral("attributes")).toObject();
    QJsonObject related{{QStringLiteral("name"), attributes.value(QStringLiteral("name"))}};
    if (attributes.contains(QStringLiteral("artistName")))
        related.insert(QStringLiteral("artistName"), attributes.value(QStringLiteral("artistName")));
    QJsonObject platforms;
    const QJsonObject all = attributes.value(QStringLiteral("platformAttributes")).toObject();
    for (auto it = all.begin(); it != all.end(); ++it) {
        const QJsonObject platform = it.value().toObject();
        QJsonObject kept;
        for (const QString &key : {QStringLiteral("artwork"), QStringLiteral("subtitle"), QStringLiteral("offers")}) {
            if (platform.contains(key))
                kept.insert(key, platform.value(key));
        }
        platforms.insert(it.key(), kept);
    }
    related.insert(QStringLiteral("platformAttributes"), platforms);
    return related;
}

// Cuts a linked entry down to its id and, where present, its type, for relationships the query did
// not ask to include.
QJsonObject reference(const QJsonObject &related)
{
    QJsonObject bare{{QStringLiteral("id"), related.value(QStringLiteral("id"))}};
    if (related.contains(QStringLiteral("type")))
        bare.insert(QStringLiteral("type"), related.value(QStringLiteral("type")));
    return bare;
}

} // namespace

CatalogQuery CatalogQuery::from(const QUrlQuery &query)
{
    // Names are compared decoded: the client percent-encodes "[" and "]" of the sparse limit,
    // which QUrlQuery's own look-up by name does not match.
    QHash<QString, QString> items;
    // The first of several items with the same name wins: "l=en&l=de" reads as "en".
    for (const auto &[name, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (!items.contains(name))
            items.insert(name, value);
    }
    CatalogQuery result;
    // The default platform applies when the item is missing; "platform=" with nothing after it
    // gives an empty platform instead.
    result.platform = items.value(QStringLiteral("platform"), result.platform);
    result.language = items.value(QStringLiteral("l"));
    // Presence alone counts for extend and views; the lists they carry are not read.
    result.extend = items.contains(QStringLiteral("extend"));
    result.views = items.contains(QStringLiteral("views"));
    result.include = items.value(QStringLiteral("include")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    bool ok = false;
    const int limit = items.value(QStringLiteral("sparseLimit[apps:developer-other-apps]")).toInt(&ok);
    // A missing, non-numeric or negative limit leaves the field untouched. Zero is a real limit
    // and lets no other apps through.
    if (ok && limit >= 0)
        result.otherAppsLimit = limit;
    return result;
}

std::optional<QJsonObject> CatalogAnswers::app(const DemoStorefront &storefront, const QString &appId,
                                               const CatalogQuery &query) const
{
    const DemoApp *app = m_data.app(appId);
    if (!app || !app->availableIn(storefront.id))
        return std::nullopt;
    // A single app also goes into an array, so this answer has the same shape as the one from
    // apps.
    return QJsonObject{{QStringLiteral("data"), QJsonArray{item(*app, storefront, query)}}};
}

QJsonObject CatalogAnswers::apps(const DemoStorefront &storefront, const QStringList &ids, const CatalogQuery &query) const
{
    // The loop runs over the data, not the request, so items come in the data's order, and an id
    // asked for twice does not repeat its item.
    const QSet<QString> wanted(ids.begin(), ids.end());
    QJsonArray items;
    for (const DemoApp *app : m_data.apps()) {
        if (wanted.contains(app->id) && app->availableIn(storefront.id))
            items.append(item(*app, storefront, query));
    }
    return QJsonObject{{QStringLiteral("data"), items}};
}

std::optional<ReviewFeed> CatalogAnswers::reviews(const DemoStorefront &storefront, const QString &appId, const QString &language,
                                                  int offset, int limit) const
{
    const DemoApp *app = m_data.app(appId);
    if (!app || !app->availableIn(storefront.id))
        return std::nullopt;
    const QJsonArray all = app->reviewsFor(storefront.answeredLanguage(language));
    ReviewFeed page;
    // With offset 20 and limit 10, 25 reviews give entries 20 to 24 and no next offset; 35 give 20
    // to 29 and next offset 30. An offset past the end gives an empty page. The sum is formed as
    // qsizetype so that, where that is wider than int, a huge limit does not overflow it.
    for (qsizetype i = offset; i < all.size() && i < qsizetype(offset) + limit; ++i)
        page.reviews.append(all.at(i));
    if (qsizetype(offset) + limit < all.size())
        page.nextOffset = offset + limit;
    return page;
}

QJsonObject CatalogAnswers::item(const DemoApp &app, const DemoStorefront &storefront, const CatalogQuery &query) const
{
    // The item, its href and the related apps all use this one answered language, so they cannot
    // disagree.
    const QString language = storefront.answeredLanguage(query.language);
    QJsonObject result = app.itemFor(storefront.id, language, query.platform);
    // The "l" item of the href names the language the store answered in.
    const QString href = QStringLiteral("/api/apps/v1/catalog/") + storefront.id + QStringLiteral("/apps/") + app.id
                         + QStringLiteral("?l=") + QString::fromLatin1(QUrl::toPercentEncoding(language));
    result.insert(QStringLiteral("href"), href);
    if (!query.extend)
        result = withoutExtendedKeys(result);
    if (!query.views)
        result.remove(QStringLiteral("views"));
    // Checked first so that an item without relationships does not gain an empty object.
    if (result.contains(QStringLiteral("relationships"))) {
        result.insert(QStringLiteral("relationships"),
                      relationships(result.value(QStringLiteral("relationships")).toObject(), storefront, language, query));
    }
    return result;
}

// Keeps every relationship key but rebuilds its value with "data" alone; other members are
// dropped, and a relationship whose entries all fall away stays with an empty array.
QJsonObject CatalogAnswers::relationships(const QJsonObject &all, const DemoStorefront &storefront, const QString &language,
                                          const CatalogQuery &query) const
{
    QJsonObject result;
    for (auto it = all.begin(); it != all.end(); ++it) {
        const bool included = query.include.contains(it.key());
        const bool otherApps = it.key() == QStringLiteral("developer-other-apps");
        QJsonArray items;
        for (const QJsonValue &value : it.value().toObject().value(QStringLiteral("data")).toArray()) {
            QJsonObject related = value.toObject();
            if (otherApps) {
                // Other apps are written as bare references and filled from their own files, so
                // names, icons and prices stay as each app's file and overlays say.
                const DemoApp *other = m_data.app(related.value(QStringLiteral("id")).toString());
                // Skipping comes before the limit check, so an unavailable app uses up no place:
                // with limit 2 and entries A (not available here), B and C, the answer holds B and
                // C.
                if (!other || !other->availableIn(storefront.id))
                    continue;
                if (query.otherAppsLimit && items.size() >= *query.otherAppsLimit)
                    break;
                if (included) {
                    // The platform is fixed here and does not follow query.platform.
                    const QJsonObject otherItem = other->itemFor(storefront.id, language, QStringLiteral("iphone"));
                    related.insert(QStringLiteral("attributes"), relatedAppAttributes(otherItem));
                }
            }
            // Entries of other relationships pass through as written when included.
            items.append(included ? related : reference(related));
        }
        result.insert(it.key(), QJsonObject{{QStringLiteral("data"), items}});
    }
    return result;
}
