/*
 * Turns one request into one reply: handle picks a route from the path segments, and the route's
 * method checks the identifiers and numbers before it asks the catalog, the search or the image
 * code. Malformed input is answered with 400, an unknown route or thing with 404, both as JSON
 * errors made by failure. JSON answers pass through json, which fills in the placeholders of the
 * demo data. Images are kept in a cache shared by all requests, while clips come straight from the
 * loaded data, whole or in part.
 */
#include "DemoRouter.h"

#include "ByteRange.h"
#include "ImageRequest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrlQuery>

namespace {

// Cache costs are counted in KiB, here and at the insert in image, so this allows 96 MiB of
// encoded pictures.
constexpr int imageCacheKiB = 96 * 1024;
constexpr int defaultSearchLimit = 50;
constexpr int maxSearchLimit = 200;
constexpr int defaultReviewLimit = 20;
constexpr int maxReviewLimit = 100;
// The texts of the 400 replies spell these limits out; change both together.
constexpr int maxBatch = 100;

bool isDigits(const QString &text)
{
    // At most 18 digits, so every identifier also fits a signed 64-bit whole number.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,18}$"));
    return digits.match(text).hasMatch();
}

// Both cases pass and one to eight letters are allowed. Whether such a storefront exists is
// settled later by the lookup in the data.
bool isLetters(const QString &text)
{
    static const QRegularExpression letters(QStringLiteral("^[A-Za-z]{1,8}$"));
    return letters.match(text).hasMatch();
}

// Each status other than 400 and 404 gets the title for 405, the only other one used here, so a
// new status needs its own title.
DemoReply failure(int status, const QString &detail)
{
    const QString title = status == 400   ? QStringLiteral("Bad Request")
                          : status == 404 ? QStringLiteral("Resource Not Found")
                                          : QStringLiteral("Method Not Allowed");
    const QJsonObject error{{QStringLiteral("status"), QString::number(status)},
                            {QStringLiteral("title"), title},
                            {QStringLiteral("detail"), detail}};
    const QJsonObject body{{QStringLiteral("errors"), QJsonArray{error}}};
    return {status, "application/json; charset=utf-8", QJsonDocument(body).toJson(QJsonDocument::Compact)};
}

// Full decoding turns "%2C" into a comma before the callers split their lists. A missing item
// gives an empty text, so callers that must tell missing from empty ask hasQueryItem first.
QString queryValue(const QUrlQuery &query, const QString &name)
{
    return query.queryItemValue(name, QUrl::FullyDecoded);
}

// A whole number within [low, high]; `fallback` when the item is missing; absent when malformed.
std::optional<int> boundedNumber(const QUrlQuery &query, const QString &name, int fallback, int low, int high)
{
    // An item that is present but empty, as in "limit=", does not get the fallback: toInt fails on
    // it and the request is malformed. A number too large for int fails the same way.
    if (!query.hasQueryItem(name))
        return fallback;
    bool ok = false;
    const int value = queryValue(query, name).toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

// The link of the following page: the request's own query with "offset" moved on.
QString nextLink(const QUrl &url, int offset)
{
    QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    // Changes the first "offset", the one that queryValue reads. "l=de&offset=20" moved on to 40
    // becomes "l=de&offset=40", with the other items and their order kept.
    const auto found =
        std::find_if(items.begin(), items.end(), [](const auto &item) { return item.first == QStringLiteral("offset"); });
    if (found != items.end())
        found->second = QString::number(offset);
    else
        items.prepend({QStringLiteral("offset"), QString::number(offset)});
    QStringList parts;
    for (const auto &[name, value] : items) {
        // The items were fully decoded, so names and values must be encoded again; otherwise a
        // value such as "a&b" would split into two items. The link has path and query but no host.
        parts.append(QString::fromLatin1(QUrl::toPercentEncoding(name)) + QLatin1Char('=')
                     + QString::fromLatin1(QUrl::toPercentEncoding(value)));
    }
    return url.path(QUrl::FullyEncoded) + QLatin1Char('?') + parts.join(QLatin1Char('&'));
}

} // namespace

// The catalog keeps a reference to `data`, not a copy, so the data must outlive the router. The
// base address is held as UTF-8 because json puts it into a body of bytes.
DemoRouter::DemoRouter(const DemoData &data, const QString &base)
    : m_data(data), m_base(base.toUtf8()), m_catalog(data), m_search(data), m_images(imageCacheKiB)
{
}

// Empty segments are dropped, so doubled or trailing slashes do not change the route. The size
// tests come before any indexing and must stay first in each condition.
DemoReply DemoRouter::handle(bool isGet, const QUrl &url, const QByteArray &range)
{
    if (!isGet)
        return failure(405, QStringLiteral("only GET is served"));
    // Split the encoded path: an encoded "/" or any escape inside a segment then fails the
    // identifier checks instead of changing which route is taken.
    const QStringList segments = url.path(QUrl::FullyEncoded).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QUrlQuery query(url);

    // A path with this prefix that fits neither case falls through the shorter routes below and
    // ends in the 404.
    if (segments.size() >= 4 && segments.mid(0, 3) == QStringList{"api", "apps", "v1"}) {
        if (segments.size() == 4 && segments[3] == QStringLiteral("storefronts"))
            return json(m_data.storefrontAnswer(), QString());
        if (segments[3] == QStringLiteral("catalog"))
            return catalog(segments, url);
    }
    if (segments == QStringList{QStringLiteral("search")})
        return search(query);
    if (segments == QStringList{QStringLiteral("lookup")})
        return lookup(query);
    if (segments.size() == 3 && segments[0] == QStringLiteral("image"))
        return image(segments[1], segments[2]);
    if (segments.size() == 2 && segments[0] == QStringLiteral("video"))
        return video(segments[1], range);
    return failure(404, QStringLiteral("no such route"));
}

// The number of segments selects the answer: six for a batch, seven for one app, eight for its
// reviews. The form of storefront and app id is checked first, so a malformed id gives 400 even
// when the storefront is unknown.
DemoReply DemoRouter::catalog(const QStringList &segments, const QUrl &url)
{
    // /api/apps/v1/catalog/{storefront}/apps[/{id}[/reviews]]
    if (segments.size() < 6 || segments.size() > 8 || segments[5] != QStringLiteral("apps")
        || (segments.size() == 8 && segments[7] != QStringLiteral("reviews")))
        return failure(404, QStringLiteral("no such route"));
    if (!isLetters(segments[4]))
        return failure(400, QStringLiteral("storefront must be letters"));
    if (segments.size() >= 7 && !isDigits(segments[6]))
        return failure(400, QStringLiteral("app id must be decimal digits"));
    // The segment is looked up as written, unlike the country in search and lookup, which is
    // lower-cased first.
    const DemoStorefront *storefront = m_data.storefront(segments[4]);
    if (!storefront)
        return failure(404, QStringLiteral("no such storefront"));

    const QUrlQuery query(url);
    const CatalogQuery catalogQuery = CatalogQuery::from(query);
    if (segments.size() == 6) {
        // Splitting an empty text gives one empty entry, which fails isDigits. A request without
        // "ids" is therefore answered with 400, not with an empty list. Well-formed but unknown
        // identifiers are merely left out of the answer.
        const QStringList ids = queryValue(query, QStringLiteral("ids")).split(QLatin1Char(','));
        if (ids.size() > maxBatch || !std::all_of(ids.begin(), ids.end(), isDigits))
            return failure(400, QStringLiteral("ids must be 1 to 100 comma-separated decimal identifiers"));
        return json(m_catalog.apps(*storefront, ids, catalogQuery), storefront->id);
    }
    if (segments.size() == 8)
        return reviews(*storefront, segments[6], url);
    const auto answer = m_catalog.app(*storefront, segments[6], catalogQuery);
    if (!answer)
        return failure(404, QStringLiteral("the app is not offered in this storefront"));
    return json(*answer, storefront->id);
}

// Without "offset" and "limit" the page holds the first 20 reviews. "next" is added only while
// further reviews exist, so a client can follow it until it is missing.
DemoReply DemoRouter::reviews(const DemoStorefront &storefront, const QString &appId, const QUrl &url)
{
    const QUrlQuery query(url);
    const auto offset = boundedNumber(query, QStringLiteral("offset"), 0, 0, 1000000);
    const auto limit = boundedNumber(query, QStringLiteral("limit"), defaultReviewLimit, 1, maxReviewLimit);
    if (!offset || !limit)
        return failure(400, QStringLiteral("offset must be 0 or more and limit 1 to 100"));
    const auto page = m_catalog.reviews(storefront, appId, queryValue(query, QStringLiteral("l")), *offset, *limit);
    if (!page)
        return failure(404, QStringLiteral("the app is not offered in this storefront"));
    QJsonObject answer{{QStringLiteral("data"), page->reviews}};
    if (page->nextOffset)
        answer.insert(QStringLiteral("next"), nextLink(url, *page->nextOffset));
    return json(answer, storefront.id);
}

DemoReply DemoRouter::search(const QUrlQuery &query)
{
    // A missing country means "us", but an empty one fails the letter check below and gives 400.
    // Lower case is needed because storefront ids are stored that way.
    const QString country = query.hasQueryItem(QStringLiteral("country")) ? queryValue(query, QStringLiteral("country")).toLower()
                                                                          : QStringLiteral("us");
    const auto entities = SearchEntities::parse(queryValue(query, QStringLiteral("entity")));
    const auto limit = boundedNumber(query, QStringLiteral("limit"), defaultSearchLimit, 1, maxSearchLimit);
    if (!isLetters(country) || !entities || !limit)
        return failure(400, QStringLiteral("country must be letters, entity software or macSoftware, limit 1 to 200"));
    // An unknown country is not an error here: the reply is 200 with no results, where the catalog
    // route answers 404.
    if (!m_data.storefront(country))
        return json(QJsonObject{{QStringLiteral("resultCount"), 0}, {QStringLiteral("results"), QJsonArray()}}, country);
    return json(m_search.search(queryValue(query, QStringLiteral("term")), country, *entities, *limit), country);
}

DemoReply DemoRouter::lookup(const QUrlQuery &query)
{
    const QString country = query.hasQueryItem(QStringLiteral("country")) ? queryValue(query, QStringLiteral("country")).toLower()
                                                                          : QStringLiteral("us");
    const QStringList idTexts = queryValue(query, QStringLiteral("id")).split(QLatin1Char(','));
    // Stays unset when the request names no entity, so the search code can tell that from a chosen
    // one.
    std::optional<SearchEntities> entities;
    if (query.hasQueryItem(QStringLiteral("entity"))) {
        entities = SearchEntities::parse(queryValue(query, QStringLiteral("entity")));
        if (!entities)
            return failure(400, QStringLiteral("entity must be software or macSoftware"));
    }
    const auto limit = boundedNumber(query, QStringLiteral("limit"), defaultSearchLimit, 1, maxSearchLimit);
    // The number of identifiers shares the upper bound of "limit", 200. A missing "id" splits into
    // one empty text and is refused.
    if (!isLetters(country) || !limit || idTexts.size() > maxSearchLimit
        || !std::all_of(idTexts.begin(), idTexts.end(), isDigits))
        return failure(400, QStringLiteral("id must be comma-separated decimal identifiers, country letters"));
    if (!m_data.storefront(country))
        return json(QJsonObject{{QStringLiteral("resultCount"), 0}, {QStringLiteral("results"), QJsonArray()}}, country);
    QList<qint64> ids;
    // The conversion cannot overflow, because isDigits has limited each text to 18 digits.
    for (const QString &text : idTexts)
        ids.append(text.toLongLong());
    return json(m_search.lookup(ids, country, entities, *limit), country);
}

// Parses the request, then looks in the cache, and renders and encodes only on a miss.
DemoReply DemoRouter::image(const QString &name, const QString &file)
{
    QString error;
    const auto request = ImageRequest::parse(name, file, &error);
    if (!request)
        return failure(400, error);
    // The key joins name, the file name up to its first dot, and format, so each size and format
    // of a picture has its own entry.
    const QString key =
        request->name + QLatin1Char('/') + file.section(QLatin1Char('.'), 0, 0) + QLatin1Char('.') + request->format;
    if (const ArtworkImage::Encoded *cached = m_images.object(key))
        return {200, cached->contentType, cached->bytes};
    const QImage picture = ArtworkImage::render(request->name, QSize(request->width, request->height));
    auto *encoded = new ArtworkImage::Encoded(ArtworkImage::encode(picture, request->format));
    // The reply must be built before the insert: the cache takes ownership of `encoded` and
    // deletes it at once if its cost exceeds the whole limit.
    const DemoReply reply{200, encoded->contentType, encoded->bytes};
    // A picture of 500 bytes would cost 500 / 1024 = 0 and never count towards the limit, so the
    // cost is at least 1.
    m_images.insert(key, encoded, std::max<qsizetype>(1, encoded->bytes.size() / 1024));
    return reply;
}

// Clips are stored without their suffix, hence the check for ".mp4" before four characters are cut
// off.
DemoReply DemoRouter::video(const QString &file, const QByteArray &range) const
{
    if (!file.endsWith(QStringLiteral(".mp4")))
        return failure(404, QStringLiteral("videos are served as .mp4"));
    const QByteArray *clip = m_data.video(file.chopped(4));
    if (!clip)
        return failure(404, QStringLiteral("no such video"));
    const QByteArray total = QByteArray::number(clip->size());
    const ByteRange part = ByteRange::parse(range, clip->size());
    switch (part.kind) {
    case ByteRange::Kind::whole:
        return {200, "video/mp4", *clip, {{"Accept-Ranges", "bytes"}}};
    case ByteRange::Kind::unsatisfiable:
        return {416, "text/plain", "range not satisfiable\n", {{"Content-Range", "bytes */" + total}}};
    case ByteRange::Kind::part:
        break;
    }
    // `last` is included in the range, hence the + 1: first 0 and last 99 give 100 bytes and the
    // header "bytes 0-99/" followed by the full size.
    return {206,
            "video/mp4",
            clip->mid(part.first, part.last - part.first + 1),
            {{"Accept-Ranges", "bytes"},
             {"Content-Range", "bytes " + QByteArray::number(part.first) + '-' + QByteArray::number(part.last) + '/' + total}}};
}

// Replacing in the finished text reaches placeholders at any depth of the answer. The inserted
// values are not escaped for JSON, so the base address must not contain quotes or backslashes.
DemoReply DemoRouter::json(const QJsonObject &answer, const QString &storefront) const
{
    QByteArray body = QJsonDocument(answer).toJson(QJsonDocument::Compact);
    // Placeholders in the data: the store's own address, and the storefront of the request for
    // the product-page links (identifiers reaching here are checked letters).
    body.replace("{{base}}", m_base);
    // The list of storefronts belongs to no single one and passes an empty text, which becomes
    // "us".
    body.replace("{{storefront}}", storefront.isEmpty() ? QByteArray("us") : storefront.toUtf8());
    return {200, "application/json; charset=utf-8", body};
}
