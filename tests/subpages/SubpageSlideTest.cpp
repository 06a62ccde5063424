#include "catalog/StoreConfig.h"
#include "kit/Animation.h"
#include "productpage/ProductPageView.h"

#include "SubpageFixture.h"

#include <gtest/gtest.h>

using namespace SubpageFixture;

namespace {

// The ease-out timing curve, a cubic Bézier from (0,0) to (1,1) with control
// points (0, 0) and (0.58, 1), solved for the time by bisection.
double easeOut(double t)
{
    const auto along = [](double a, double b, double s) {
        return 3 * (1 - s) * (1 - s) * s * a + 3 * (1 - s) * s * s * b + s * s * s;
    };
    double lo = 0, hi = 1;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (along(0, 0.58, mid) < t ? lo : hi) = mid;
    }
    return along(0, 1, (lo + hi) / 2);
}

// The first column (in points) of the top row that is white: the sub-page's
// bar, over the page's dark banner placeholder.
double subpageEdge(kit::Host &host, double width)
{
    const QImage image = kit::renderHost(host, 1, Qt::magenta);
    for (int x = 0; x < image.width(); ++x) {
        if (qRed(image.pixel(x, 1)) > 240 && qGreen(image.pixel(x, 1)) > 240)
            return x;
    }
    return width;
}

} // namespace

// The sub-page slides in from the trailing edge with an ease-out of 0.3 s and
// out again with one of 0.25 s (Escape), over the product page.
TEST(SubpageSlide, InAndOutFromTheTrailingEdge)
{
    StoreConfig::setCatalogBase(QUrl(QStringLiteral("http://127.0.0.1:9")));
    Product p = product();
    VersionInfo version;
    version.versionDisplay = QStringLiteral("1.0");
    ios(p).versionHistory = QList<VersionInfo>{version};
    // A dark banner: the page's top is its placeholder colour until the picture arrives.
    MediaSet set;
    Artwork banner;
    banner.url = QStringLiteral("http://127.0.0.1:9/image/banner/{w}x{h}{c}.{f}");
    banner.width = 3840;
    banner.height = 1500;
    banner.bgColor = QStringLiteral("1C1C1E");
    set.customCreativeArtworks = QMap<QString, Artwork>{{QStringLiteral("ppUber"), banner}};
    ios(p).customAttributes = QMap<QString, QMap<QString, MediaSet>>{
        {QStringLiteral("default"), QMap<QString, MediaSet>{{QStringLiteral("default"), set}}}};
    MediaChoice choice;
    choice.config = phone440();
    choice.platformKey = QStringLiteral("ios");
    const ProductPageView page(p, choice, false);

    kit::ManualClock clock;
    Options live;
    live.still = false;
    Laid laid([page] { return page.body(); }, kit::Proposal::of(QSizeF(440, 956)), live);
    laid.host->setClock(&clock);
    const QString opener = QStringLiteral("chevron.What\u2019s New");
    ASSERT_TRUE(laid.has(opener));
    ASSERT_LT(laid.frame(opener).bottom(), 956 - 100) << "the section's title is on the first screen";
    EXPECT_EQ(subpageEdge(*laid.host, 440), 440);

    clock.set(10);
    ASSERT_TRUE(laid.tap(opener));
    for (const double t : {0.0, 0.15, 0.3}) {
        clock.set(10 + t);
        laid.relayout();
        EXPECT_NEAR(subpageEdge(*laid.host, 440), 440 * (1 - easeOut(t / 0.3)), 1.5) << "in, at " << t;
    }

    clock.set(20);
    ASSERT_TRUE(laid.host->key(Qt::Key_Escape));
    for (const double t : {0.0, 0.125, 0.25}) {
        clock.set(20 + t);
        laid.relayout();
        EXPECT_NEAR(subpageEdge(*laid.host, 440), 440 * easeOut(t / 0.25), 1.5) << "out, at " << t;
    }
    EXPECT_FALSE(laid.has(QStringLiteral("page.subpage")));
    StoreConfig::setCatalogBase({});
}
