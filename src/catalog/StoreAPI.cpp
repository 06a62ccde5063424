/*
 * Turns questions about products, storefronts, searches, developers, lists of apps and reviews
 * into store requests and typed results. The request functions are coroutines: they check the
 * identifiers they are given, build an address, wrap it with the abort handle in an Ask and await
 * fetchDecoded, which sends it and decodes the body. Failures come back as a StoreError in the
 * result, and the first one ends the call. Plain helpers then shape the decoded data into
 * products, app references and sorted lists, and appID picks an identifier out of typed text.
 */
#include "catalog/StoreAPI.h"

#include "catalog/DisplayOrder.h"
#include "catalog/ReviewFeed.h"
#include "catalog/StoreConfig.h"
#include "catalog/StoreRequest.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <unicode/uchar.h>

namespace StoreAPI {

using StoreRequest::QueryItems;

namespace {

// The attributes the product pages read beyond the catalog's defaults.
constexpr auto productExtend =
    "customScreenshotsByType,customVideoPreviewsByType,customCreativeArtworks,description,promotionalText,"
    "versionHistory,installSizeByDeviceInBytes,privacy,privacyDetails,privacyPolicyUrl,supportURLForLanguage,"
    "websiteUrl,ageRating,editorialArtwork,sellerInfo,requirementsByDeviceFamily";

// The store's limit for one batch request.
constexpr qsizetype batchSize = 50;

// Returning StoreError instead of the narrower APIError lets the coroutines co_return this
// directly, whatever value type their result carries.
StoreError invalid(const QString &identifier)
{
    return APIError::invalidIdentifier(identifier);
}

StoreError httpStatus(int status)
{
    return APIError::http(status);
}

QString catalogPath(const QString &rest)
{
    return QStringLiteral("/api/apps/v1/") + rest;
}

// The storefront and id are joined into the path as they stand, so the caller has to check them
// first, as fetchProduct does.
QUrl productAddress(const QString &id, const QString &storefront, const QString &platform, const std::optional<QString> &language)
{
    QueryItems items{
        {QStringLiteral("platform"), platform},
        {QStringLiteral("additionalPlatforms"), QStringLiteral("ipad,mac,watch,appletv,realityDevice")},
        {QStringLiteral("extend"), QString::fromLatin1(productExtend)},
        {QStringLiteral("views"), QStringLiteral("top-in-app-purchasables")},
        {QStringLiteral("include"), QStringLiteral("developer-other-apps,genres")},
        {QStringLiteral("sparseLimit[apps:developer-other-apps]"), QStringLiteral("20")},
    };
    if (language)
        items.append({QStringLiteral("l"), *language});
    return StoreRequest::address(StoreConfig::catalogBase(),
                                 catalogPath(QStringLiteral("catalog/") + storefront + QStringLiteral("/apps/") + id), items);
}

// The language named by the item's own address; an empty "l=" names none.
std::optional<QString> answeredLanguage(const CatalogResponse::Item &item)
{
    if (!item.href)
        return std::nullopt;
    // An address ending in "?l=en-US" yields "en-US". An empty optional makes makeProduct fall
    // back to the caller's default language.
    std::optional<QString> language = StoreRequest::firstQueryValue(*item.href, QStringLiteral("l"));
    if (language && language->isEmpty())
        return std::nullopt;
    return language;
}

// One request as the client sends it.
struct Ask {
    QUrl address;
    // A default handle has a state of its own, so nothing outside the request can abort it.
    RequestAbort abort = {};
    // Where a 404 means "not available in this storefront" (an app's own
    // address); elsewhere it is an HTTP status like any other.
    std::optional<QString> unavailableIn;
};

// The one path of every store request: GET, status, decode. 200 decodes the
// body; any other status is http (404 notAvailable where the ask says so).
// Transport and decoding failures pass unchanged.
template <typename Decoded>
QCoro::Task<StoreResult<Decoded>> fetchDecoded(Ask ask, Result<Decoded, DecodeError> (*decode)(const QByteArray &))
{
    // The ask was taken by value, so its address and abort handle live in this coroutine's frame
    // while the transfer is awaited.
    auto answer = co_await StoreRequest::get(ask.address, ask.abort);
    if (!answer)
        co_return StoreError(answer.error());
    // This has to come before the general status test, which would otherwise turn the 404 into a
    // plain http error. With unavailableIn set to "us" a 404 becomes notAvailable("us"); for
    // reviews, which leave it unset, it stays http(404).
    if (answer->status == 404 && ask.unavailableIn)
        co_return StoreError(APIError::notAvailable(*ask.unavailableIn));
    if (answer->status != 200)
        co_return httpStatus(answer->status);
    auto decoded = decode(answer->body);
    if (!decoded)
        co_return StoreError(decoded.error());
    // Moving the result first selects the rvalue overload of value(), so the decoded data is moved
    // out and not copied.
    co_return std::move(decoded).value();
}

// A lookup or search answer.
QCoro::Task<StoreResult<SearchResponse>> fetchSearch(QString path, QueryItems items, RequestAbort abort)
{
    const Ask ask{StoreRequest::address(StoreConfig::searchBase(), path, items), abort, std::nullopt};
    co_return co_await fetchDecoded(ask, &SearchResponse::decode);
}

bool isNumeral(char32_t c)
{
    // This is wider than decimal digits: U+00BD, the fraction one half, has a numeric type as well
    // and passes.
    return u_getIntPropertyValue(UChar32(c), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

} // namespace

// The item is taken by value because its attributes and relationships are moved out of it. The
// address is stored as the one that produced this answer, so the caller must pass the address of
// the last request made.
Product makeProduct(CatalogResponse::Item item, const QString &storefront, const std::optional<QString> &language,
                    const std::optional<QString> &defaultLanguage, const QUrl &address)
{
    Product product;
    product.id = item.id;
    product.storefront = storefront;
    product.requestedLanguage = language;
    product.storefrontLanguage = answeredLanguage(item);
    // The language in the item's own address wins; the default fills in just when that address
    // names none.
    if (!product.storefrontLanguage)
        product.storefrontLanguage = defaultLanguage;
    product.attributes = std::move(item.attributes);
    product.requestURL = address;
    if (item.relationships)
        product.relationships = std::move(*item.relationships);
    if (item.views) {
        // The key must match the "views" value sent by productAddress. If the views, this view or
        // its data are missing, the purchase list stays empty.
        const auto view = item.views->constFind(QStringLiteral("top-in-app-purchasables"));
        if (view != item.views->constEnd() && view->data)
            product.inAppPurchases = *view->data;
    }
    return product;
}

QCoro::Task<StoreResult<CatalogResponse::Item>> fetchItem(QUrl address, QString storefront, RequestAbort abort)
{
    // Passing the storefront as unavailableIn makes a 404 read as "not available there".
    const Ask ask{std::move(address), abort, storefront};
    auto decoded = co_await fetchDecoded(ask, &CatalogResponse::decode);
    if (!decoded)
        co_return decoded.error();
    // A 200 answer can still carry an empty list; first() below requires at least one element.
    if (decoded->data.isEmpty())
        co_return StoreError(APIError::empty());
    co_return std::move(decoded->data.first());
}

QCoro::Task<StoreResult<Product>> fetchProduct(QString id, QString storefront, std::optional<QString> language,
                                               std::optional<QString> defaultLanguage, RequestAbort abort)
{
    // Both checks run before an address is built, so a malformed value costs no request. The
    // storefront is tested first and is the one reported when both are wrong.
    if (!StoreRequest::isStorefrontID(storefront))
        co_return invalid(storefront);
    if (!StoreRequest::isNumericID(id))
        co_return invalid(id);

    QUrl address = productAddress(id, storefront, QStringLiteral("iphone"), language);
    auto item = co_await fetchItem(address, storefront, abort);
    if (!item)
        co_return item.error();

    // A Mac-only app answers with "osx" attributes only; its page needs the
    // answer with the Mac as the main platform. One more request at most.
    const auto &platforms = item->attributes.platformAttributes;
    // Keys of "osx" alone lead to the second request; "ios" with "osx", or neither of them, do
    // not. The reference platforms points into item, so it must not be read once item is
    // reassigned below.
    if (!platforms.contains(QStringLiteral("ios")) && platforms.contains(QStringLiteral("osx"))) {
        // The same variable is overwritten so that makeProduct records the address that really
        // gave the item.
        address = productAddress(id, storefront, QStringLiteral("mac"), language);
        item = co_await fetchItem(address, storefront, abort);
        // A failure of the second request fails the whole call; the first answer has been
        // overwritten and is not used as a fallback.
        if (!item)
            co_return item.error();
    }
    co_return makeProduct(std::move(item).value(), storefront, language, defaultLanguage, address);
}

QCoro::Task<StoreResult<QList<Storefront>>> fetchStorefronts(RequestAbort abort)
{
    const QueryItems items{{QStringLiteral("platform"), QStringLiteral("web")}, {QStringLiteral("limit"), QStringLiteral("200")}};
    const Ask ask{StoreRequest::address(StoreConfig::catalogBase(), catalogPath(QStringLiteral("storefronts")), items), abort,
                  std::nullopt};
    auto decoded = co_await fetchDecoded(ask, &StorefrontResponse::decode);
    if (!decoded)
        co_return decoded.error();
    QList<Storefront> storefronts = std::move(decoded->data);
    // Sorted here so that callers get the list ready for display, not in the order of the answer.
    DisplayOrder::sortStorefronts(storefronts);
    co_return storefronts;
}

QCoro::Task<StoreResult<QList<AppRef>>> search(QString term, QString storefront, RequestAbort abort)
{
    if (!StoreRequest::isStorefrontID(storefront))
        co_return invalid(storefront);
    // Built apart from the co_await: g++ 12 miscompiles braced lists there.
    const QueryItems items{{QStringLiteral("term"), term},
                           {QStringLiteral("country"), storefront},
                           {QStringLiteral("entity"), QStringLiteral("software,macSoftware")},
                           {QStringLiteral("limit"), QStringLiteral("30")}};
    auto answer = co_await fetchSearch(QStringLiteral("/search"), items, abort);
    if (!answer)
        co_return answer.error();
    // The order of the answer is kept, unlike in developerApps, which sorts its apps.
    co_return appRefs(answer->results);
}

QCoro::Task<StoreResult<DeveloperApps>> developerApps(QString developerID, QString storefront, RequestAbort abort)
{
    if (!StoreRequest::isNumericID(developerID))
        co_return invalid(developerID);
    if (!StoreRequest::isStorefrontID(storefront))
        co_return invalid(storefront);
    const QueryItems items{{QStringLiteral("id"), developerID},
                           {QStringLiteral("country"), storefront},
                           {QStringLiteral("entity"), QStringLiteral("software,macSoftware")},
                           {QStringLiteral("limit"), QStringLiteral("200")}};
    auto answer = co_await fetchSearch(QStringLiteral("/lookup"), items, abort);
    if (!answer)
        co_return answer.error();
    DeveloperApps result;
    const auto &results = answer->results;
    // One answer holds the artist entry and the app entries side by side, so the list is read
    // twice: here for the name, and below by appRefs, which drops the artist because its
    // wrapperType is not "software".
    const auto artist = std::find_if(results.cbegin(), results.cend(), [](const SearchResponse::Item &item) {
        return item.wrapperType == QStringLiteral("artist");
    });
    // Without an artist entry the name keeps its default, and the apps are still returned.
    if (artist != results.cend())
        result.name = artist->artistName;
    result.apps = appRefs(results);
    DisplayOrder::sortApps(result.apps);
    co_return result;
}

QCoro::Task<StoreResult<QList<CatalogResponse::Item>>> fetchApps(QStringList ids, QString storefront,
                                                                 std::optional<QString> language, RequestAbort abort)
{
    // Tested before the storefront, so an empty list succeeds without a request even if the
    // storefront is malformed.
    if (ids.isEmpty())
        co_return QList<CatalogResponse::Item>{};
    if (!StoreRequest::isStorefrontID(storefront))
        co_return invalid(storefront);
    // Checked up front: a "," inside one identifier would split the batch.
    for (const QString &id : ids) {
        if (!StoreRequest::isNumericID(id))
            co_return invalid(id);
    }

    QList<CatalogResponse::Item> collected;
    // With 120 ids the batches start at 0, 50 and 100, and mid() cuts the last one to the 20 that
    // remain. They are awaited one after another.
    for (qsizetype start = 0; start < ids.size(); start += batchSize) {
        QueryItems items{{QStringLiteral("ids"), ids.mid(start, batchSize).join(QLatin1Char(','))},
                         {QStringLiteral("platform"), QStringLiteral("iphone")},
                         {QStringLiteral("additionalPlatforms"), QStringLiteral("ipad,mac")}};
        if (language)
            items.append({QStringLiteral("l"), *language});
        const Ask ask{StoreRequest::address(StoreConfig::catalogBase(),
                                            catalogPath(QStringLiteral("catalog/") + storefront + QStringLiteral("/apps")),
                                            items),
                      abort, std::nullopt};
        auto decoded = co_await fetchDecoded(ask, &CatalogResponse::decode);
        // One failed batch fails the whole call, and the items gathered so far are dropped.
        if (!decoded)
            co_return decoded.error();
        collected.append(std::move(decoded->data));
    }

    // Position of each id's first listing; an item the list does not name
    // counts as position 0.
    QHash<QString, qsizetype> position;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        if (!position.contains(ids[i]))
            position.insert(ids[i], i);
    }
    // The sort restores the caller's order whatever order the batches answered in. For ids 7, 9, 7
    // the positions are 7 at 0 and 9 at 1, so items arriving as 9, 7, 7 become 7, 7, 9, and the
    // pass below leaves 7, 9.
    std::stable_sort(collected.begin(), collected.end(),
                     [&](const auto &a, const auto &b) { return position.value(a.id, 0) < position.value(b.id, 0); });
    // An app listed twice (the developer page lists the current app among the
    // others) may come back from two batches; the list shows each app once.
    QSet<QString> seen;
    QList<CatalogResponse::Item> result;
    for (auto &item : collected) {
        if (!seen.contains(item.id)) {
            // The id has to be recorded before the item is moved from on the next line.
            seen.insert(item.id);
            result.append(std::move(item));
        }
    }
    co_return result;
}

QCoro::Task<StoreResult<ReviewBatch>> reviews(QString appID, QString storefront, std::optional<QString> language, qint64 offset,
                                              RequestAbort abort)
{
    if (!StoreRequest::isStorefrontID(storefront))
        co_return invalid(storefront);
    if (!StoreRequest::isNumericID(appID))
        co_return invalid(appID);
    QueryItems items{{QStringLiteral("offset"), QString::number(offset)},
                     {QStringLiteral("limit"), QStringLiteral("20")},
                     {QStringLiteral("platform"), QStringLiteral("web")},
                     {QStringLiteral("additionalPlatforms"), QStringLiteral("appletv,ipad,iphone,mac,realityDevice")}};
    if (language)
        items.append({QStringLiteral("l"), *language});
    // unavailableIn stays unset, so a 404 for reviews is reported as an HTTP status and not as a
    // missing app.
    const Ask ask{StoreRequest::address(StoreConfig::catalogBase(),
                                        catalogPath(QStringLiteral("catalog/") + storefront + QStringLiteral("/apps/") + appID
                                                    + QStringLiteral("/reviews")),
                                        items),
                  abort, std::nullopt};
    auto decoded = co_await fetchDecoded(ask, &ReviewFeed::decode);
    if (!decoded)
        co_return decoded.error();
    ReviewBatch page;
    page.reviews = std::move(decoded->data);
    // The link itself is not followed; its offset is taken out for use as the offset of a later
    // call. From "?offset=40" the text "40" goes to parseWholeNumber. With no link, or a link
    // without an offset, page.next keeps its default.
    if (decoded->next) {
        if (const auto value = StoreRequest::firstQueryValue(*decoded->next, QStringLiteral("offset")))
            page.next = StoreRequest::parseWholeNumber(*value);
    }
    co_return page;
}

std::optional<QString> appID(const QString &text)
{
    const QString rest = text.trimmed();
    const QList<uint> codePoints = rest.toUcs4();
    // all_of is true for an empty range, hence the separate test for empty text. Code points are
    // used so that a numeral beyond the basic plane is judged whole and not as two surrogates. A
    // bare number may have any length: " 42 " gives "42".
    if (!rest.isEmpty() && std::all_of(codePoints.cbegin(), codePoints.cend(), [](uint c) { return isNumeral(c); }))
        return rest;
    // \d is any decimal digit of any script only with Unicode properties on.
    static const QRegularExpression link(QStringLiteral("id(\\d{6,})"), QRegularExpression::UseUnicodePropertiesOption);
    // The pattern may match anywhere in the text: "app/id123456789" gives "123456789", while
    // "id12345" has one digit too few and gives nothing.
    const QRegularExpressionMatch match = link.match(rest);
    if (match.hasMatch())
        return match.captured(1);
    return std::nullopt;
}

QList<AppRef> appRefs(const QList<SearchResponse::Item> &items)
{
    QList<AppRef> refs;
    QSet<QString> kept;
    for (const SearchResponse::Item &item : items) {
        // An unset optional compares unequal to the text, so an entry without a wrapperType is
        // skipped as well.
        if (item.wrapperType != QStringLiteral("software") || !item.trackId || !item.trackName)
            continue;
        const QString id = QString::number(*item.trackId);
        // The first entry for an id wins and keeps its place; later ones are dropped even if their
        // other fields differ.
        if (kept.contains(id))
            continue;
        kept.insert(id);
        AppRef ref;
        ref.id = id;
        ref.name = *item.trackName;
        ref.developer = item.artistName;
        if (item.artistId)
            ref.developerID = QString::number(*item.artistId);
        ref.iconURL = item.artworkUrl100;
        // An entry without a kind compares unequal and so counts as not being a Mac app.
        ref.isMac = item.kind == QStringLiteral("mac-software");
        refs.append(ref);
    }
    return refs;
}

} // namespace StoreAPI
