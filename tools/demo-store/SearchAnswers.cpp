/*
 * Builds the JSON answers for app searches and id lookups from the demo data. Both walk the apps
 * in the order of the data, let offered() drop those that do not fit the country or the wanted
 * kinds, turn the rest into flat entries with softwareEntry() and wrap them with answer(). Whether
 * an app counts as a Mac or an iOS app is read from its platform attributes, where "ios" wins if
 * both are present. The data is held by reference and must outlive the object.
 */
#include "SearchAnswers.h"

#include <QJsonArray>

namespace {

QJsonObject platformsOf(const QJsonObject &item)
{
    // A missing key at any level yields an empty object, so an item without platforms is not a Mac
    // app and passes as an iOS one.
    return item.value(QStringLiteral("attributes")).toObject().value(QStringLiteral("platformAttributes")).toObject();
}

// A Mac app in the lookup service's sense: offered for the Mac and not for iPhone or iPad.
bool isMacApp(const QJsonObject &item)
{
    const QJsonObject platforms = platformsOf(item);
    return !platforms.contains(QStringLiteral("ios")) && platforms.contains(QStringLiteral("osx"));
}

// The icon template filled the way the lookup service delivers it: a fixed square JPEG.
QString iconAddress(const QJsonObject &item, int side)
{
    const QJsonObject platforms = platformsOf(item);
    // The same precedence as isMacApp(): an app with both platforms shows its iOS icon.
    const QString key = platforms.contains(QStringLiteral("ios")) ? QStringLiteral("ios") : QStringLiteral("osx");
    QString url =
        platforms.value(key).toObject().value(QStringLiteral("artwork")).toObject().value(QStringLiteral("url")).toString();
    if (url.isEmpty())
        return url;
    // With side 100, "{w}x{h}{c}.{f}" becomes "100x100bb.jpg", a form ImageRequest::parse()
    // accepts.
    return url.replace(QStringLiteral("{w}"), QString::number(side))
        .replace(QStringLiteral("{h}"), QString::number(side))
        .replace(QStringLiteral("{c}"), QStringLiteral("bb"))
        .replace(QStringLiteral("{f}"), QStringLiteral("jpg"));
}

QJsonObject answer(const QJsonArray &results)
{
    return QJsonObject{{QStringLiteral("resultCount"), results.size()}, {QStringLiteral("results"), results}};
}

} // namespace

std::optional<SearchEntities> SearchEntities::parse(const QString &text)
{
    // Empty text, or only commas, leaves no names and so asks for both kinds, the defaults of the
    // struct.
    const QStringList names = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (names.isEmpty())
        return SearchEntities{};
    // Both flags start off because the member defaults are on; each name then adds its kind, so
    // "software,macSoftware" sets both. Names are compared exactly, and a single unknown one, even
    // " macSoftware" with a leading space, refuses the whole list.
    SearchEntities result{false, false};
    for (const QString &name : names) {
        if (name == QStringLiteral("software") || name == QStringLiteral("iPadSoftware"))
            result.iosApps = true;
        else if (name == QStringLiteral("macSoftware"))
            result.macApps = true;
        else
            return std::nullopt;
    }
    return result;
}

QJsonObject SearchAnswers::search(const QString &term, const QString &country, SearchEntities entities, int limit) const
{
    QJsonArray results;
    const QString wanted = term.trimmed();
    // Every string contains the empty string, so a blank term would otherwise match every app.
    if (wanted.isEmpty())
        return answer(results);
    for (const DemoApp *app : m_data.apps()) {
        if (results.size() >= limit)
            break;
        if (!offered(*app, country, entities))
            continue;
        // Matching runs on the finished entry, so the term is compared with the same localized
        // name and developer that the answer shows.
        const QJsonObject entry = softwareEntry(*app, country);
        if (entry.value(QStringLiteral("trackName")).toString().contains(wanted, Qt::CaseInsensitive)
            || entry.value(QStringLiteral("artistName")).toString().contains(wanted, Qt::CaseInsensitive))
            results.append(entry);
    }
    return answer(results);
}

QJsonObject SearchAnswers::lookup(const QList<qint64> &ids, const QString &country, std::optional<SearchEntities> entities,
                                  int limit) const
{
    QJsonArray results;
    int software = 0;
    // Results follow the order of the ids, and a repeated id is answered again. Ids that match
    // nothing are skipped without an error.
    for (const qint64 id : ids) {
        if (const DemoDeveloper *developer = m_data.developer(id)) {
            QJsonObject artist = developer->entry;
            artist.insert(QStringLiteral("wrapperType"), QStringLiteral("artist"));
            artist.insert(QStringLiteral("artistType"), QStringLiteral("Software Artist"));
            results.append(artist);
            if (!entities)
                continue; // without an entity the service answers the developer alone
            for (const DemoApp *app : m_data.apps()) {
                // The limit counts developers' apps across all ids, not the developer entries or
                // apps asked for by their own id. With limit 3 and two developers of two apps
                // each, the first gets 2 apps and the second 1, five results in all.
                if (software < limit && app->developerId() == QString::number(id) && offered(*app, country, *entities)) {
                    results.append(softwareEntry(*app, country));
                    ++software;
                }
            }
        } else if (const DemoApp *app = m_data.app(QString::number(id)); app && app->availableIn(country)) {
            // An app named by its own id only has to be available in the country; the entities do
            // not filter it.
            results.append(softwareEntry(*app, country));
        }
    }
    return answer(results);
}

bool SearchAnswers::offered(const DemoApp &app, const QString &country, SearchEntities entities) const
{
    if (!app.availableIn(country))
        return false;
    return isMacApp(app.item) ? entities.macApps : entities.iosApps;
}

QJsonObject SearchAnswers::softwareEntry(const DemoApp &app, const QString &country) const
{
    // Texts in the storefront's default language, as the lookup service answers without a language.
    const DemoStorefront *storefront = m_data.storefront(country);
    // A country without a storefront falls back to US English texts.
    const QString language = storefront ? storefront->defaultLanguage : QStringLiteral("en-US");
    const QJsonObject item = app.itemFor(country, language, QStringLiteral("iphone"));
    const QJsonObject attributes = item.value(QStringLiteral("attributes")).toObject();
    const bool mac = isMacApp(item);
    const QJsonObject platform = platformsOf(item).value(mac ? QStringLiteral("osx") : QStringLiteral("ios")).toObject();
    // at(0) on an empty array gives an undefined value, which becomes an empty object, so an app
    // without offers gets price 0.
    const QJsonObject offer = platform.value(QStringLiteral("offers")).toArray().at(0).toObject();
    const QJsonObject rating = attributes.value(QStringLiteral("userRating")).toObject();

    // Inserting an undefined value into a QJsonObject leaves the key out, so a missing rating or
    // formatted price is absent from the entry, not null. The icon addresses are strings and stay
    // present even when empty.
    QJsonObject entry{
        {QStringLiteral("wrapperType"), QStringLiteral("software")},
        {QStringLiteral("kind"), mac ? QStringLiteral("mac-software") : QStringLiteral("software")},
        {QStringLiteral("trackId"), app.id.toLongLong()},
        {QStringLiteral("trackName"), attributes.value(QStringLiteral("name"))},
        {QStringLiteral("artistName"), attributes.value(QStringLiteral("artistName"))},
        {QStringLiteral("artworkUrl60"), iconAddress(item, 60)},
        {QStringLiteral("artworkUrl100"), iconAddress(item, 100)},
        {QStringLiteral("artworkUrl512"), iconAddress(item, 512)},
        {QStringLiteral("trackViewUrl"), attributes.value(QStringLiteral("url"))},
        {QStringLiteral("primaryGenreName"), attributes.value(QStringLiteral("genreDisplayName"))},
        {QStringLiteral("price"), offer.value(QStringLiteral("price")).toDouble()},
        {QStringLiteral("formattedPrice"), offer.value(QStringLiteral("priceFormatted"))},
        {QStringLiteral("averageUserRating"), rating.value(QStringLiteral("value"))},
        {QStringLiteral("userRatingCount"), rating.value(QStringLiteral("ratingCount"))},
    };
    // An app without a developer id gets no "artistId" at all, since converting the empty text
    // would give a misleading 0.
    if (const QString developerId = app.developerId(); !developerId.isEmpty())
        entry.insert(QStringLiteral("artistId"), developerId.toLongLong());
    return entry;
}
