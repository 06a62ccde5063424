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

// The iPhone and iPad pages' cases: the long-text app (long names,
// five-digit prices, four device families) in German, the demo app in
// German and English.
inline const std::vector<DemoPageCase> kIOSDemoCases = {
    {"1663500008", "de", "de-DE"},
    {"1663500001", "de", "de-DE"},
    {"1663500001", "us", "en-US"},
};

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
