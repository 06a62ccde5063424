#pragma once

// Products of the bundled demo store, fetched once through the store client
// as the program fetches them, for tests that lay out whole pages.

#include "catalog/Product.h"

#include <QString>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct DemoPageCase {
    const char *app;
    const char *storefront;
    const char *language;
};

inline void PrintTo(const DemoPageCase &c, std::ostream *os)
{
    *os << c.app << ' ' << c.language;
}

// The name generator of INSTANTIATE_TEST_SUITE_P: "app<id>_<storefront>".
inline std::string demoCaseName(const ::testing::TestParamInfo<DemoPageCase> &info)
{
    return std::string("app") + info.param.app + "_" + info.param.storefront;
}

// Every app of the demo store's data folder, in German (storefront "de") and
// in English ("us"), in the order of their identifiers: the cases the page
// rules hold on, so an app added to the demo store is checked too.
const std::vector<DemoPageCase> &everyDemoCase();

class DemoProducts {
public:
    // Starts the demo store (`storeBinary`), fetches every case and ends it.
    // A case the store did not answer stays absent.
    DemoProducts(const QString &storeBinary, const std::vector<DemoPageCase> &cases);

    std::optional<Product> product(const DemoPageCase &c) const;
    // The same, reported as a test failure when absent.
    std::optional<Product> need(const DemoPageCase &c) const;

private:
    static QString key(const DemoPageCase &c);
    std::map<QString, Product> m_products;
};
