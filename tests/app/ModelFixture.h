#pragma once

#include "FixtureServer.h"
#include "SpinUntil.h"
#include "app/AppModel.h"
#include "catalog/AppLanguage.h"
#include "catalog/StoreConfig.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSet>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Readable failure messages for the Qt texts the tests compare.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << '{' << list.join(QStringLiteral(", ")).toStdString() << '}';
}

// A small fake store behind the loopback fixture: three storefronts, products
// named after their app, language and storefront, a search and a developer
// lookup. Each kind of answer can be held, so a test releases answers one by
// one in the order it wants to exercise.
//
// Products: "App <id> [<language>] <storefront>", e.g. "App 11 [en-GB] de";
// the language is the requested one, or "-" for the storefront's default.
// Their answers name the requested language (else the storefront default) as
// the language the store answered in.
class ModelTest : public ::testing::Test {
protected:
    enum Kind { storefrontList, product, search, lookup, other };

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(server.isListening());
        StoreConfig::setCatalogBase(server.baseUrl());
        StoreConfig::setSearchBase(server.baseUrl());
        AppLanguage::setGermanForTesting(true);
        settings = std::make_unique<QSettings>(dir.filePath(QStringLiteral("Vitrolan.ini")), QSettings::IniFormat);
        server.setHandler([this](const FixtureServer::Request &request) { return answer(request); });
    }

    void TearDown() override
    {
        server.releaseAll();
        StoreConfig::setCatalogBase({});
        StoreConfig::setSearchBase({});
    }

    // A model over this test's settings, in a German locale with region
    // Germany unless told otherwise.
    std::unique_ptr<AppModel> makeModel(const QLocale &locale = QLocale(QLocale::German, QLocale::Germany))
    {
        return std::make_unique<AppModel>(settings.get(), locale);
    }

    static Kind kindOf(const FixtureServer::Request &request)
    {
        if (request.path == QLatin1String("/api/apps/v1/storefronts"))
            return storefrontList;
        if (request.path.startsWith(QLatin1String("/api/apps/v1/catalog/")))
            return product;
        if (request.path == QLatin1String("/search"))
            return search;
        if (request.path == QLatin1String("/lookup"))
            return lookup;
        return other;
    }

    // Indexes into server.requests() of every request of a kind, oldest first.
    QList<qsizetype> requestsOf(Kind kind) const
    {
        QList<qsizetype> indexes;
        const auto all = server.requests();
        for (qsizetype i = 0; i < all.size(); ++i) {
            if (kindOf(all[i]) == kind)
                indexes.append(i);
        }
        return indexes;
    }

    // The requested language of every product request, in arrival order ("-"
    // for none).
    QStringList productLanguages() const
    {
        QStringList languages;
        const auto all = server.requests();
        for (const auto &request : all) {
            if (kindOf(request) == product)
                languages.append(request.queryValue(QStringLiteral("l")).value_or(QStringLiteral("-")));
        }
        return languages;
    }

    // The same, sorted: parallel requests reach the store in no fixed order.
    QStringList sortedProductLanguages() const
    {
        QStringList languages = productLanguages();
        languages.sort();
        return languages;
    }

    // Spins the event loop until the condition holds; false when it hangs.
    static bool waitUntil(const std::function<bool()> &condition) { return spinUntil(condition); }

    // Spins the event loop until the work the model's actions started has
    // ended, but for `stillRunning` pieces (loads whose answers are held).
    // Checks that nothing (more) happens wait for this, not for a time.
    static bool settle(const AppModel &model, int stillRunning = 0)
    {
        return waitUntil([&] { return model.backgroundWork() <= stillRunning; });
    }

    // Runs a model action to its end; false when it hangs.
    static bool finish(QCoro::Task<> &&task)
    {
        auto done = std::make_shared<bool>(false);
        auto runner = markDone(std::move(task), done);
        return waitUntil([&] { return *done; });
    }

    static QCoro::Task<> markDone(QCoro::Task<> task, std::shared_ptr<bool> done)
    {
        co_await std::move(task);
        *done = true;
    }

    bool waitForKind(Kind kind, qsizetype count) const
    {
        return waitUntil([&] { return requestsOf(kind).size() >= count; });
    }

    static QString productName(const QString &id, const std::optional<QString> &language, const QString &storefront)
    {
        return QStringLiteral("App %1 [%2] %3").arg(id, language.value_or(QStringLiteral("-")), storefront);
    }

    // --- the fake store ----------------------------------------------------

    QSet<Kind> hold;
    int storefrontStatus = 200;
    // Apps that answer 404 (not available), and languages whose product
    // request fails with 500.
    QSet<QString> unavailable;
    QSet<QString> failingLanguages;
    // Variants ("outer/inner") per app besides the standard page.
    QHash<QString, QStringList> variants;
    // Apps whose answer carries an icon artwork.
    QSet<QString> withIcon;
    int searchStatus = 200;

    static QByteArray storefrontsBody()
    {
        return R"({"data":[
            {"id":"de","attributes":{"name":"Deutschland","defaultLanguageTag":"de-DE","supportedLanguageTags":["de-DE","en-GB"]}},
            {"id":"fr","attributes":{"name":"Frankreich","defaultLanguageTag":"fr-FR","supportedLanguageTags":["fr-FR","en-GB"]}},
            {"id":"us","attributes":{"name":"Vereinigte Staaten","defaultLanguageTag":"en-US","supportedLanguageTags":["en-US","es-MX","fr-FR","ko-KR","zh-Hans-CN"]}}
        ]})";
    }

    QByteArray productBody(const FixtureServer::Request &request) const
    {
        const QStringList parts = request.path.split(QLatin1Char('/'));
        const QString storefront = parts.value(5);
        const QString id = parts.value(7);
        const auto language = request.queryValue(QStringLiteral("l"));
        const QString answered = language.value_or(storefront == QLatin1String("us")   ? QStringLiteral("en-US")
                                                   : storefront == QLatin1String("fr") ? QStringLiteral("fr-FR")
                                                                                       : QStringLiteral("de-DE"));
        QStringList outer;
        QHash<QString, QStringList> byOuter;
        for (const QString &variant : variants.value(id)) {
            byOuter[variant.section(QLatin1Char('/'), 0, 0)].append(variant.section(QLatin1Char('/'), 1));
        }
        for (auto it = byOuter.cbegin(); it != byOuter.cend(); ++it) {
            QStringList inner;
            for (const QString &key : it.value())
                inner.append(QStringLiteral("\"%1\":{}").arg(key));
            outer.append(QStringLiteral("\"%1\":{%2}").arg(it.key(), inner.join(QLatin1Char(','))));
        }
        QString ios;
        if (!outer.isEmpty())
            ios += QStringLiteral("\"customAttributes\":{\"default\":{\"default\":{}},%1}").arg(outer.join(QLatin1Char(',')));
        if (withIcon.contains(id)) {
            if (!ios.isEmpty())
                ios += QLatin1Char(',');
            ios += QStringLiteral("\"artwork\":{\"url\":\"https://img.example/%1/{w}x{h}bb.{f}\",\"width\":1024,\"height\":1024}")
                       .arg(id);
        }
        return QStringLiteral(
                   R"({"data":[{"id":"%1","href":"/v1/catalog/%2/apps/%1?l=%3","attributes":{"name":"%4","artistName":"Studio %1","platformAttributes":{"ios":{%5}}}}]})")
            .arg(id, storefront, answered, productName(id, language, storefront), ios)
            .toUtf8();
    }

    static QByteArray searchBody(const FixtureServer::Request &request)
    {
        // Two hits per term: "<term> Eins" (id 501) and "<term> Zwei" (id 502),
        // by the developer 900.
        const QString term = request.queryValue(QStringLiteral("term")).value_or(QString());
        const QString country = request.queryValue(QStringLiteral("country")).value_or(QString());
        return QStringLiteral(R"({"results":[
            {"wrapperType":"software","trackId":501,"trackName":"%1 Eins %2","artistName":"Hit Studio","artistId":900,"artworkUrl100":"https://img.example/501.png","kind":"software"},
            {"wrapperType":"software","trackId":502,"trackName":"%1 Zwei %2","artistName":"Hit Studio","artistId":900,"kind":"software"}]})")
            .arg(term, country)
            .toUtf8();
    }

    static QByteArray lookupBody(const FixtureServer::Request &request)
    {
        const QString id = request.queryValue(QStringLiteral("id")).value_or(QString());
        return QStringLiteral(R"({"results":[
            {"wrapperType":"artist","artistName":"Developer %1","artistId":%1},
            {"wrapperType":"software","trackId":701,"trackName":"Beta of %1","artistName":"Developer %1","artistId":%1},
            {"wrapperType":"software","trackId":702,"trackName":"Alpha of %1","artistName":"Developer %1","artistId":%1}]})")
            .arg(id)
            .toUtf8();
    }

    std::optional<FixtureServer::Reply> answer(const FixtureServer::Request &request) const
    {
        FixtureServer::Reply reply;
        const Kind kind = kindOf(request);
        switch (kind) {
        case storefrontList:
            reply = FixtureServer::Reply::json(storefrontsBody(), storefrontStatus);
            break;
        case product: {
            const QString id = request.path.section(QLatin1Char('/'), 7, 7);
            const auto language = request.queryValue(QStringLiteral("l"));
            if (unavailable.contains(id))
                reply = FixtureServer::Reply::json("{\"errors\":[]}", 404);
            else if (language && failingLanguages.contains(*language))
                reply = FixtureServer::Reply::json("{}", 500);
            else
                reply = FixtureServer::Reply::json(productBody(request));
            break;
        }
        case search:
            reply = FixtureServer::Reply::json(searchBody(request), searchStatus);
            break;
        case lookup:
            reply = FixtureServer::Reply::json(lookupBody(request));
            break;
        case other:
            return std::nullopt;
        }
        reply.hold = hold.contains(kind);
        return reply;
    }

public:
    // An app reference as the sidebar lists it.
    static AppRef app(const QString &id, const QString &name = {})
    {
        AppRef ref;
        ref.id = id;
        ref.name = name.isEmpty() ? QStringLiteral("Listed ") + id : name;
        return ref;
    }

protected:
    QTemporaryDir dir;
    std::unique_ptr<QSettings> settings;
    FixtureServer server;
};

// Counts the announcements of one field of a model part; copies share the
// count.
class SignalCount {
public:
    template <typename Part> SignalCount(Part *part, typename Part::Field field) : m_count(std::make_shared<int>(0))
    {
        QObject::connect(part, &Part::changed, part, [count = m_count, field](typename Part::Field changed) {
            if (changed == field)
                ++*count;
        });
    }
    int count() const { return *m_count; }

private:
    std::shared_ptr<int> m_count;
};
