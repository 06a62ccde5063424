/*
 * Loads the demo store's data folder into memory and answers lookups on it. DemoData::load reads
 * storefronts, developers, apps with their reviews, and clips in that order; the first fault ends
 * the load, with a message naming the path, and the half-filled object is dropped. Afterwards the
 * const lookups hand out pointers into the loaded data, with null for an unknown key. An app's
 * answer is built per request: the storefront settles the language, then the overlays that fit
 * language, storefront and platform are merged over the base item.
 */
#include "DemoData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Empty text fails, since the pattern asks for at least one digit.
bool allDigits(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(text).hasMatch();
}

// Upper-case letters fail, so a storefront id such as "DE" in the data stops the load; lookups
// compare ids exactly and rely on the lower-case form.
bool allLetters(const QString &text)
{
    static const QRegularExpression letters(QStringLiteral("^[a-z]+$"));
    return letters.match(text).hasMatch();
}

// Gives the top-level object of a JSON file, or nothing with the reason in `error`. The readers
// below pass that message on unchanged, so it already carries the path.
std::optional<QJsonObject> readObject(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": cannot be read (") + file.errorString() + QLatin1Char(')');
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // A file can be valid JSON and still be refused here, for example when its top level is a
    // list.
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        *error = path + QStringLiteral(": not a JSON object (") + parseError.errorString() + QStringLiteral(" at byte ")
                 + QString::number(parseError.offset) + QLatin1Char(')');
        return std::nullopt;
    }
    return document.object();
}

// Lists of texts in the data files; a missing key is an empty list.
bool readTexts(const QJsonValue &value, QStringList *out)
{
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isArray())
        return false;
    for (const QJsonValue &entry : value.toArray()) {
        // Texts read before a wrong entry stay in `out`; the callers throw the whole result away
        // when this returns false.
        if (!entry.isString())
            return false;
        out->append(entry.toString());
    }
    return true;
}

// Fills both the parsed list and the raw answer, which the router later sends out as it was read.
// `answer` is set only after every entry has passed.
bool readStorefronts(const QString &folder, QJsonObject *answer, QList<DemoStorefront> *out, QString *error)
{
    const QString path = folder + QStringLiteral("/storefronts.json");
    const auto object = readObject(path, error);
    if (!object)
        return false;
    const QJsonValue data = object->value(QStringLiteral("data"));
    if (!data.isArray()) {
        *error = path + QStringLiteral(": \"data\" must be a list");
        return false;
    }
    for (const QJsonValue &entry : data.toArray()) {
        const QJsonObject storefront = entry.toObject();
        const QJsonObject attributes = storefront.value(QStringLiteral("attributes")).toObject();
        DemoStorefront parsed;
        parsed.id = storefront.value(QStringLiteral("id")).toString();
        parsed.defaultLanguage = attributes.value(QStringLiteral("defaultLanguageTag")).toString();
        const bool namesOk = attributes.value(QStringLiteral("name")).isString();
        // The separate isArray() test is needed because readTexts accepts a missing key as an
        // empty list, while a storefront must state its languages. The number in the message is
        // the entry's index from 0: each earlier entry added one item to `out`, so its size is the
        // index of the failing one.
        if (!allLetters(parsed.id) || parsed.defaultLanguage.isEmpty() || !namesOk
            || !attributes.value(QStringLiteral("supportedLanguageTags")).isArray()
            || !readTexts(attributes.value(QStringLiteral("supportedLanguageTags")), &parsed.languages)) {
            *error = path + QStringLiteral(": storefront entry ") + QString::number(out->size())
                     + QStringLiteral(" lacks a lower-case id, name, defaultLanguageTag or supportedLanguageTags");
            return false;
        }
        out->append(parsed);
    }
    *answer = *object;
    return true;
}

// A missing "developers" key reads as an empty list and is no fault. The whole entry is kept
// beside the parsed id, so further keys in the file survive.
bool readDevelopers(const QString &folder, QList<DemoDeveloper> *out, QString *error)
{
    const QString path = folder + QStringLiteral("/developers.json");
    const auto object = readObject(path, error);
    if (!object)
        return false;
    for (const QJsonValue &entry : object->value(QStringLiteral("developers")).toArray()) {
        const QJsonObject developer = entry.toObject();
        const QJsonValue id = developer.value(QStringLiteral("artistId"));
        // Whole numbers only: the lookup answer types "artistId" as an integer.
        if (!id.isDouble() || id.toDouble() != double(id.toInteger()) || id.toInteger() <= 0
            || !developer.value(QStringLiteral("artistName")).isString()) {
            *error = path + QStringLiteral(": every developer needs a whole-number artistId and an artistName");
            return false;
        }
        out->append(DemoDeveloper{id.toInteger(), developer});
    }
    return true;
}

// Without "when" all three condition lists stay empty and the overlay applies to every request. A
// "when" of null is refused, whereas a null list inside it counts as empty.
bool readOverlay(const QJsonValue &value, DemoOverlay *out)
{
    const QJsonObject overlay = value.toObject();
    const QJsonValue when = overlay.value(QStringLiteral("when"));
    if (!value.isObject() || !overlay.value(QStringLiteral("patch")).isObject() || !(when.isUndefined() || when.isObject()))
        return false;
    const QJsonObject condition = when.toObject();
    out->patch = overlay.value(QStringLiteral("patch")).toObject();
    return readTexts(condition.value(QStringLiteral("languages")), &out->languages)
           && readTexts(condition.value(QStringLiteral("storefronts")), &out->storefronts)
           && readTexts(condition.value(QStringLiteral("platforms")), &out->platforms);
}

// Reads one app file. The file name is the source of the identifier: "123.json" must hold an item
// whose "id" is the text "123"; a JSON number there reads as empty text and fails.
bool readApp(const QString &path, DemoApp *out, QString *error)
{
    const auto object = readObject(path, error);
    if (!object)
        return false;
    out->id = QFileInfo(path).completeBaseName();
    out->item = object->value(QStringLiteral("item")).toObject();
    const QJsonObject attributes = out->item.value(QStringLiteral("attributes")).toObject();
    // The keys every catalog answer must carry; a data file without them would fail every client.
    if (!allDigits(out->id) || out->item.value(QStringLiteral("id")).toString() != out->id
        || !attributes.value(QStringLiteral("name")).isString()
        || !attributes.value(QStringLiteral("platformAttributes")).isObject()) {
        *error = path
                 + QStringLiteral(": \"item\" needs \"id\" equal to the file name (digits), "
                                  "\"attributes.name\" and \"attributes.platformAttributes\"");
        return false;
    }
    if (!readTexts(object->value(QStringLiteral("unavailableIn")), &out->unavailableIn)) {
        *error = path + QStringLiteral(": \"unavailableIn\" must be a list of storefront ids");
        return false;
    }
    const QJsonArray overlays = object->value(QStringLiteral("overlays")).toArray();
    // File order is kept, because itemFor lets later overlays win. A missing "overlays" key gives
    // an empty array and the item is served in its base form.
    for (qsizetype i = 0; i < overlays.size(); ++i) {
        DemoOverlay overlay;
        if (!readOverlay(overlays.at(i), &overlay)) {
            *error = path + QStringLiteral(": overlay ") + QString::number(i)
                     + QStringLiteral(" needs a \"patch\" object and lists of texts in \"when\"");
            return false;
        }
        out->overlays.append(overlay);
    }
    return true;
}

// Adds the review lists to an app that readApp has already filled.
bool readReviews(const QString &path, DemoApp *app, QString *error)
{
    const auto object = readObject(path, error);
    if (!object)
        return false;
    const QJsonObject byLanguage = object->value(QStringLiteral("reviews")).toObject();
    for (auto it = byLanguage.begin(); it != byLanguage.end(); ++it) {
        const QJsonArray reviews = it.value().toArray();
        for (const QJsonValue &review : reviews) {
            if (!review.toObject().value(QStringLiteral("id")).isString()) {
                *error = path + QStringLiteral(": every review needs a text \"id\" (language ") + it.key() + QLatin1Char(')');
                return false;
            }
        }
        // The key is stored as written, while reviewsFor looks up a lower-cased language part. A
        // list must therefore be filed under "de", not "de-DE", to be found.
        app->reviews.insert(it.key(), reviews);
    }
    return true;
}

// The preview clips, small enough to keep in memory; a missing folder means none.
bool readVideos(const QString &folder, QHash<QString, QByteArray> *out, QString *error)
{
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.mp4")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            *error = file.fileName() + QStringLiteral(": ") + file.errorString();
            return false;
        }
        // Cutting four characters removes ".mp4", so "intro.mp4" is stored as "intro", the name
        // that DemoData::video expects.
        out->insert(name.chopped(4), file.readAll());
    }
    return true;
}

} // namespace

// "en-GB" gives "en" and "zh-Hant-TW" gives "zh"; a tag without "-" comes back whole, in lower
// case.
QString languagePart(const QString &tag)
{
    return tag.section(QLatin1Char('-'), 0, 0).toLower();
}

// Works on its own copy of `base` and recurses where both sides hold an object.
// {"a":{"x":1,"y":2}} patched with {"a":{"y":3}} gives {"a":{"x":1,"y":3}}. A null in the patch is
// stored as null; it does not remove the key.
QJsonObject mergeJson(QJsonObject base, const QJsonObject &patch)
{
    for (auto it = patch.begin(); it != patch.end(); ++it) {
        const QJsonValue current = base.value(it.key());
        if (current.isObject() && it.value().isObject())
            base.insert(it.key(), mergeJson(current.toObject(), it.value().toObject()));
        else
            base.insert(it.key(), it.value());
    }
    return base;
}

QString DemoStorefront::answeredLanguage(const QString &requested) const
{
    if (requested.isEmpty())
        return defaultLanguage;
    // The exact pass must finish before the looser one starts. With "en-GB" and "en-US" on offer,
    // "en-us" finds "en-US" here, while a single combined pass would stop at "en-GB". The
    // storefront's own spelling is returned, not the requested one.
    for (const QString &tag : languages) {
        if (tag.compare(requested, Qt::CaseInsensitive) == 0)
            return tag;
    }
    // The first tag in the storefront's order wins: with the same two tags, "en-AU" is answered in
    // "en-GB".
    for (const QString &tag : languages) {
        if (languagePart(tag) == languagePart(requested))
            return tag;
    }
    return defaultLanguage;
}

// The three conditions must hold together, while within one list a single fitting entry is enough.
// Storefront and platform are compared with case, languages without.
bool DemoOverlay::matches(const QString &language, const QString &storefront, const QString &platform) const
{
    const auto languageFits = [&](const QString &wanted) {
        // A wanted "de" equals the language part of "de-CH" and fits; a wanted "de-CH" fits
        // neither "de" nor "de-DE".
        return wanted.compare(language, Qt::CaseInsensitive) == 0 || wanted.toLower() == languagePart(language);
    };
    const bool languageOk = languages.isEmpty() || std::any_of(languages.begin(), languages.end(), languageFits);
    const bool storefrontOk = storefronts.isEmpty() || storefronts.contains(storefront);
    const bool platformOk = platforms.isEmpty() || platforms.contains(platform);
    return languageOk && storefrontOk && platformOk;
}

bool DemoApp::availableIn(const QString &storefront) const
{
    return !unavailableIn.contains(storefront);
}

// Starts from a copy, so the stored item stays as loaded for the next request. Each fitting
// overlay is merged over the result of those before it, so where two set the same key the later
// one stands.
QJsonObject DemoApp::itemFor(const QString &storefront, const QString &language, const QString &platform) const
{
    QJsonObject result = item;
    for (const DemoOverlay &overlay : overlays) {
        if (overlay.matches(language, storefront, platform))
            result = mergeJson(result, overlay.patch);
    }
    return result;
}

QJsonArray DemoApp::reviewsFor(const QString &language) const
{
    // Reviews are written per language; without the answered one the English list stands in.
    if (const auto it = reviews.constFind(languagePart(language)); it != reviews.constEnd())
        return it.value();
    // An app without an English list either gets an empty array here.
    return reviews.value(QStringLiteral("en"));
}

// Reads the base item, so overlays have no influence. A missing step in the chain turns into an
// empty object or array, which ends in an empty text.
QString DemoApp::developerId() const
{
    const QJsonArray data = item.value(QStringLiteral("relationships"))
                                .toObject()
                                .value(QStringLiteral("developer"))
                                .toObject()
                                .value(QStringLiteral("data"))
                                .toArray();
    return data.isEmpty() ? QString() : data.first().toObject().value(QStringLiteral("id")).toString();
}

// Builds the data in a local object and returns it only when every step succeeded, so a caller
// never sees part of a folder.
std::optional<DemoData> DemoData::load(const QString &folder, QString *error)
{
    DemoData data;
    if (!readStorefronts(folder, &data.m_storefrontAnswer, &data.m_storefronts, error)
        || !readDevelopers(folder, &data.m_developers, error))
        return std::nullopt;

    const QDir appDir(folder + QStringLiteral("/apps"));
    const QStringList appFiles = appDir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    if (appFiles.isEmpty()) {
        *error = appDir.path() + QStringLiteral(": no app files");
        return std::nullopt;
    }
    for (const QString &name : appFiles) {
        DemoApp app;
        if (!readApp(appDir.filePath(name), &app, error))
            return std::nullopt;
        // The review file has the same name as the app file and is optional. Reviews are looked up
        // from the app's side, so a review file without an app is not read.
        const QString reviewPath = folder + QStringLiteral("/reviews/") + name;
        if (QFileInfo::exists(reviewPath) && !readReviews(reviewPath, &app, error))
            return std::nullopt;
        // The map entry builds its key before its value, so the identifier is copied before the
        // rest of the app is moved out.
        data.m_apps.emplace(app.id, std::move(app));
    }
    if (!readVideos(folder + QStringLiteral("/videos"), &data.m_videos, error))
        return std::nullopt;
    return data;
}

// The pointer leads into this object's list and must not be used after the data is gone. The same
// holds for app, developer, video and apps.
const DemoStorefront *DemoData::storefront(const QString &id) const
{
    for (const DemoStorefront &storefront : m_storefronts) {
        if (storefront.id == id)
            return &storefront;
    }
    return nullptr;
}

const DemoApp *DemoData::app(const QString &id) const
{
    const auto it = m_apps.find(id);
    return it == m_apps.end() ? nullptr : &it->second;
}

const DemoDeveloper *DemoData::developer(qint64 id) const
{
    for (const DemoDeveloper &developer : m_developers) {
        if (developer.id == id)
            return &developer;
    }
    return nullptr;
}

// Null means no such clip; a clip file of zero bytes gives a pointer to an empty array.
const QByteArray *DemoData::video(const QString &name) const
{
    const auto it = m_videos.constFind(name);
    return it == m_videos.constEnd() ? nullptr : &it.value();
}

// The order is that of the map's text keys, compared character by character: "100" comes before
// "99".
QList<const DemoApp *> DemoData::apps() const
{
    QList<const DemoApp *> result;
    for (const auto &[id, app] : m_apps)
        result.append(&app);
    return result;
}
