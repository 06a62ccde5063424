/*
 * Fetches the demo store's products once, while the constructor runs the store as a child process,
 * and keeps them in a map, so later lookups need no process. The cases come from the JSON file
 * names in the data folder. Storing and looking up share one key function, so both sides must keep
 * using it.
 */
#include "DemoProducts.h"

#include "AwaitTask.h"
#include "DemoStoreProcess.h"
#include "catalog/StoreAPI.h"
#include "catalog/StoreConfig.h"

#include <QDir>
#include <QFileInfo>

DemoProducts::DemoProducts(const QString &storeBinary, const std::vector<DemoPageCase> &cases)
{
    DemoStoreProcess store(storeBinary);
    if (store.base().isEmpty())
        return;
    // The fetches below go to the child's address. It is taken out again after the loop, because
    // the process ends with this constructor.
    StoreConfig::setCatalogBase(QUrl(store.base()));
    for (const DemoPageCase &c : cases) {
        auto result = awaitTask(StoreAPI::fetchProduct(QLatin1String(c.app), QLatin1String(c.storefront),
                                                       QString::fromLatin1(c.language), QString::fromLatin1(c.language)));
        if (result && *result)
            m_products.emplace(key(c), result->value());
    }
    StoreConfig::setCatalogBase(QUrl());
}

std::optional<Product> DemoProducts::product(const DemoPageCase &c) const
{
    const auto it = m_products.find(key(c));
    return it == m_products.end() ? std::nullopt : std::optional<Product>(it->second);
}

std::optional<Product> DemoProducts::need(const DemoPageCase &c) const
{
    std::optional<Product> found = product(c);
    if (!found)
        ADD_FAILURE() << "the demo store did not answer for " << c.app << ' ' << c.language;
    return found;
}

QString DemoProducts::key(const DemoPageCase &c)
{
    // The storefront is left out: cases that differ only there share an entry, and emplace() keeps
    // the first.
    return QLatin1String(c.app) + QLatin1Char('/') + QLatin1String(c.language);
}

const std::vector<DemoPageCase> &everyDemoCase()
{
    // The cases point into these identifiers, kept for the whole run.
    static const std::vector<std::string> apps = [] {
        std::vector<std::string> ids;
        const QDir folder(QStringLiteral(VITROLAN_DEMO_DATA "/apps"));
        // Names sort as text, so 10.json comes before 9.json.
        for (const QFileInfo &file : folder.entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
            ids.push_back(file.completeBaseName().toStdString());
        return ids;
    }();
    static const std::vector<DemoPageCase> cases = [] {
        std::vector<DemoPageCase> out;
        for (const std::string &app : apps) {
            out.push_back({app.c_str(), "de", "de-DE"});
            out.push_back({app.c_str(), "us", "en-US"});
        }
        return out;
    }();
    return cases;
}
