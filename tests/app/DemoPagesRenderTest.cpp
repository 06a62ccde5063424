/*
 * Runs the render tool against a local demo store and compares each file it writes, pixel for
 * pixel, with a reference painted in one go. The tool writes a PNG into a temporary folder; the
 * reference then fetches the same product again and builds the page itself, so country, language,
 * device, scheme, text size and scale have to agree on both sides. Both reach the store through
 * the addresses in StoreConfig, which must be set before the first fetch.
 */
#include "app/RenderTool.h"
#include "catalog/StoreAPI.h"
#include "catalog/StoreConfig.h"
#include "devices/DeviceCatalog.h"
#include "devices/MediaResolver.h"
#include "kit/Render.h"
#include "page/PageEnvironment.h"
#include "page/ProductPageChrome.h"
#include "productpage/ProductPageView.h"

#include "AwaitTask.h"
#include "DemoStoreProcess.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The page the render tool draws, painted as one whole picture at once: the
// reference the banded, parallel-encoded file must decode to.
QImage oneImageRender(const QString &appID, const DeviceModel &model, kit::ColorScheme scheme)
{
    const auto product =
        awaitTask(StoreAPI::fetchProduct(appID, QStringLiteral("de"), std::nullopt, std::nullopt), std::chrono::seconds(60));
    // A timeout or a failed fetch gives a null image, which the caller asserts against before
    // comparing.
    if (!product || !product->ok())
        return {};
    const DeviceConfiguration config{model, DeviceOrientation::portrait, false};
    const ProductPageView page(product->value(),
                               MediaResolver::resolve(product->value(), config, QStringLiteral("default/default")), true);
    kit::Environment env;
    env.colorScheme = scheme;
    // The test passes the tool no text size, so the reference takes the default one as well.
    PageEnvironment::setIOSTextSize(env, IOSTextSize());
    // The width is pinned to the screen's and the height left open, so the page is laid out at its
    // full length, not cut at one screen.
    const kit::Proposal fullLength{kit::ProposedLength::definite(config.screen().width()), kit::ProposedLength::unspecified()};
    return kit::renderView(page.body(), fullLength, RenderTool::outputScale, env, ProductPageChrome::baseColor(scheme));
}

} // namespace

// Every demo app on a phone and a tablet, light and dark: the file the render
// tool writes (painted in bands, encoded by groups on several threads) holds
// exactly the pixels of the page painted as one picture.
TEST(RenderTool, DemoPagesDecodeToTheirOneImageRender)
{
    DemoStoreProcess store(QStringLiteral(VITROLAN_DEMO_STORE_BINARY));
    ASSERT_FALSE(store.base().isEmpty()) << "demo store did not start";
    StoreConfig::setCatalogBase(QUrl(store.base()));
    StoreConfig::setSearchBase(QUrl(store.base()));
    QTemporaryDir dir;

    const DeviceModel phone = DeviceCatalog::models(DeviceFamily::iPhone).first();
    const DeviceModel pad = DeviceCatalog::models(DeviceFamily::iPad).first();
    struct Case {
        const char *app;
        // Refers to phone or pad above, which must outlive the cases.
        const DeviceModel &model;
        kit::ColorScheme scheme;
    };
    const Case cases[] = {
        {"1663500001", phone, kit::ColorScheme::Light}, {"1663500001", pad, kit::ColorScheme::Dark},
        {"1663500002", phone, kit::ColorScheme::Dark},  {"1663500003", pad, kit::ColorScheme::Light},
        {"1663500004", phone, kit::ColorScheme::Light}, {"1663500005", pad, kit::ColorScheme::Light},
    };
    for (const Case &c : cases) {
        const QString app = QString::fromLatin1(c.app);
        const bool dark = c.scheme == kit::ColorScheme::Dark;
        SCOPED_TRACE(QString(app + QLatin1Char(' ') + c.model.id + (dark ? QStringLiteral(" dark") : QString())).toStdString());
        // The first app comes twice under one file name. Its second render replaces the first
        // file, which has been read and compared by then.
        const QString out = dir.filePath(app + QStringLiteral(".png"));
        // The arguments go by position: app, path, country, language, model, scheme. A dash means
        // no language, and the scheme word must be exactly "hell" to give the light page. The
        // empty callback drops the tool's messages.
        const auto result = awaitTask(RenderTool::render({app, out, QStringLiteral("de"), QStringLiteral("-"), c.model.id,
                                                          dark ? QStringLiteral("dunkel") : QStringLiteral("hell")},
                                                         [](const QString &) {}),
                                      std::chrono::seconds(120));
        ASSERT_TRUE(result && result->ok());
        ASSERT_EQ(result->value(), RenderTool::Outcome::written);

        const QImage written(out);
        const QImage whole = oneImageRender(app, c.model, c.scheme);
        ASSERT_FALSE(written.isNull());
        ASSERT_FALSE(whole.isNull());
        EXPECT_GT(written.height(), kit::kBandHeight / 4) << "long enough to cross many bands and groups";
        EXPECT_EQ(written.size(), whole.size());
        // The file and the reference may differ in format, which alone would make == false, so
        // both are brought to RGB32.
        EXPECT_TRUE(written.convertToFormat(QImage::Format_RGB32) == whole.convertToFormat(QImage::Format_RGB32));
    }
    // Undoes the redirection, so that later tests in the same process do not inherit this store's
    // address.
    StoreConfig::setCatalogBase({});
    StoreConfig::setSearchBase({});
}
