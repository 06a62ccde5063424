#pragma once

// The demo catalog as it lies in the data folder: storefronts, developers, apps with their
// conditional overlays (texts per language, media per platform, prices per storefront) and
// review lists per language. Loaded once at start and never changed afterwards.

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

struct DemoStorefront {
    QString id;
    QString defaultLanguage;
    QStringList languages;

    // The language the store answers in: the requested tag when the storefront offers it
    // (exactly, or by its language part, "en" -> "en-GB"), else the storefront's default.
    QString answeredLanguage(const QString &requested) const;
};

// One conditional patch of an app's catalog item; an empty condition list matches everything.
struct DemoOverlay {
    QStringList languages; // "de" matches "de-DE" and "de-CH"; "de-CH" only itself
    QStringList storefronts;
    QStringList platforms; // the request's "platform" query item
    QJsonObject patch;

    bool matches(const QString &language, const QString &storefront, const QString &platform) const;
};

struct DemoApp {
    QString id;
    QJsonObject item;                   // the catalog item in its base (English) form
    QStringList unavailableIn;          // storefronts that answer 404 for this app
    QList<DemoOverlay> overlays;        // applied in file order
    QHash<QString, QJsonArray> reviews; // by language part ("de", "en")

    bool availableIn(const QString &storefront) const;
    QJsonObject itemFor(const QString &storefront, const QString &language, const QString &platform) const;
    QJsonArray reviewsFor(const QString &language) const;
    QString developerId() const; // first item of the "developer" relationship, or empty
};

struct DemoDeveloper {
    qint64 id = 0;
    QJsonObject entry; // the lookup service's "artist" entry without wrapperType
};

class DemoData {
public:
    // Reads every file below `folder`; on any fault answers nothing and names file and fault in `error`.
    static std::optional<DemoData> load(const QString &folder, QString *error);

    const QJsonObject &storefrontAnswer() const { return m_storefrontAnswer; }
    const DemoStorefront *storefront(const QString &id) const;
    const DemoApp *app(const QString &id) const;
    const DemoDeveloper *developer(qint64 id) const;
    QList<const DemoApp *> apps() const; // ascending by identifier
    // The preview clip "videos/<name>.mp4" of the data folder, or null.
    const QByteArray *video(const QString &name) const;

private:
    QJsonObject m_storefrontAnswer;
    QList<DemoStorefront> m_storefronts;
    std::map<QString, DemoApp> m_apps;
    QList<DemoDeveloper> m_developers;
    QHash<QString, QByteArray> m_videos;
};

// Deep merge: objects merge key by key, every other value (arrays included) replaces.
QJsonObject mergeJson(QJsonObject base, const QJsonObject &patch);

// The part of a language tag before the first "-", lower-cased.
QString languagePart(const QString &tag);
