#include "DemoProducts.h"

#include "AwaitTask.h"
#include "DemoStoreProcess.h"
#include "catalog/StoreAPI.h"
#include "catalog/StoreConfig.h"

DemoProducts::DemoProducts(const QString &storeBinary, const std::vector<DemoPageCase> &cases)
{
    DemoStoreProcess store(storeBinary);
    if (store.base().isEmpty())
        return;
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
    return QLatin1String(c.app) + QLatin1Char('/') + QLatin1String(c.language);
}
