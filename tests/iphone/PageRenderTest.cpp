#include "iphone/PageContent.h"

#include "PhoneFixture.h"
#include "devices/DeviceCatalog.h"
#include "devices/MediaResolver.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace PageFixture;

// The whole demo page as a still picture, at full length, with the real
// fonts; images show their placeholders. The picture is kept in the
// temporary folder for a look by eye.
TEST(PageRenderTest, DemoPageAtFullLength)
{
    const Product product = demoProduct();
    ASSERT_EQ(product.attributes.name, QStringLiteral("Lumenote"));
    const QList<DeviceModel> phones = DeviceCatalog::models(DeviceFamily::iPhone);
    ASSERT_FALSE(phones.isEmpty());
    const DeviceConfiguration config{phones.first(), DeviceOrientation::portrait, false};

    for (kit::ColorScheme scheme : {kit::ColorScheme::Light, kit::ColorScheme::Dark}) {
        const PageData data(product, MediaResolver::resolve(product, config, QStringLiteral("default/default")));
        const PageMetrics metrics(config, data.banner().has_value());
        const PageContent page{data, metrics, {}, {}};
        const bool dark = scheme == kit::ColorScheme::Dark;
        kit::Environment env;
        env.colorScheme = scheme;
        const double width = metrics.width();
        const kit::View still = PageEnvironment::withStaticRendering(page.body(), true);
        const QImage image =
            kit::renderView(still, kit::Proposal{kit::ProposedLength::definite(width), kit::ProposedLength::unspecified()}, 2,
                            env, dark ? QColor(Qt::black) : QColor(Qt::white));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), int(width * 2));
        // Every section of the demo app is there: far longer than a screen.
        EXPECT_GT(image.height(), 2 * 2 * int(metrics.screen().height()));
        // Whole, and in pieces of about two screens for viewers that shrink tall pictures.
        const QString stem = QDir::temp().filePath(dark ? QStringLiteral("vitrolan-page-content-dark")
                                                        : QStringLiteral("vitrolan-page-content-light"));
        EXPECT_TRUE(image.save(stem + QStringLiteral(".png")));
        const int band = 2 * 2 * int(metrics.screen().height());
        for (int top = 0, i = 0; top < image.height(); top += band, ++i)
            image.copy(0, top, image.width(), std::min(band, image.height() - top)).save(stem + QStringLiteral("-%1.png").arg(i));
    }
}
