#pragma once

#include "Laid.h"
#include "TestArtwork.h"
#include "catalog/CatalogResponse.h"
#include "catalog/Product.h"
#include "devices/AppleDeviceLibrary.h"
#include "kit/Dump.h"
#include "kit/Host.h"
#include "kit/Render.h"
#include "kit/text/TextEngine.h"
#include "kit/text/TextNode.h"
#include "page/PageData.h"
#include "page/PageEnvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

// Builders for the product page tests: small products, device
// configurations measured without Xcode data, and a host that lays the
// page content out at its natural height with a fixed-advance text engine.
namespace PageFixture {

// A library that finds no simulator data: every model is measured from its
// built-in geometry.
inline AppleDeviceLibrary &library()
{
    static AppleDeviceLibrary lib(QStringLiteral("/nonexistent-xcode-root"));
    return lib;
}

inline DeviceModel model(const QString &id, DeviceFamily family, QSizeF pixels, double scale)
{
    DeviceModel m;
    m.id = id;
    m.family = family;
    m.fallback.pixels = pixels;
    m.fallback.scale = scale;
    m.fallback.sensor = SensorHousing::dynamicIsland;
    return m;
}

// 440 × 956 points, top inset 59.
inline DeviceConfiguration phone440()
{
    return {model(QStringLiteral("iphone-440"), DeviceFamily::iPhone, {1320, 2868}, 3), DeviceOrientation::portrait, false};
}
// 393 points wide, top inset 59.
inline DeviceConfiguration phone393()
{
    return {model(QStringLiteral("iphone-393"), DeviceFamily::iPhone, {1179, 2556}, 3), DeviceOrientation::portrait, false};
}
// Folded: 466 wide, T 59; unfolded: 669 wide, T 32.
inline DeviceConfiguration duo(bool open)
{
    return {model(QStringLiteral("duo"), DeviceFamily::duo, {1398, 2034}, 3), DeviceOrientation::portrait, open};
}

using TestArtwork::artwork;
using TestArtwork::imageBase;

// An app with a name, an "ios" platform and nothing else.
inline Product bareProduct(bool german = false)
{
    Product p;
    p.id = QStringLiteral("1");
    p.storefront = german ? QStringLiteral("de") : QStringLiteral("us");
    p.storefrontLanguage = german ? QStringLiteral("de-DE") : QStringLiteral("en-US");
    p.attributes.name = QStringLiteral("App");
    p.attributes.platformAttributes.insert(QStringLiteral("ios"), PlatformAttributes{});
    return p;
}

inline PlatformAttributes &ios(Product &p)
{
    return p.attributes.platformAttributes[QStringLiteral("ios")];
}

// An app with every section: version, description, subtitle, rating with
// five counts, family sharing and `others` other apps.
inline Product fullProduct(bool german = false, int others = 4)
{
    Product p = bareProduct(german);
    p.attributes.artistName = QStringLiteral("Studio");
    ios(p).subtitle = QStringLiteral("Subtitle");
    ios(p).versionHistory = QList<VersionInfo>{
        VersionInfo{QStringLiteral("2.1"), QStringLiteral("Fixes."), QStringLiteral("2024-05-01"), std::nullopt}};
    ios(p).description = TextBlock{QStringLiteral("A description.")};
    p.attributes.familyShareEnabledDate = QStringLiteral("2024-01-01");
    QList<RelatedItem> apps;
    for (int i = 0; i < others; ++i) {
        RelatedItem other;
        other.id = QString::number(100 + i);
        apps.append(other);
    }
    p.relationships.insert(QStringLiteral("developer-other-apps"), CatalogResponse::Relationship{apps});
    p.attributes.userRating = UserRating{4.66, 12345, QList<qint64>{1, 2, 3, 4, 5}};
    return p;
}

// Adds the standard variant's banner artwork.
inline void addBanner(Product &p, qint64 w, qint64 h, std::optional<QString> bgColor = QStringLiteral("1C1C1E"))
{
    MediaSet set;
    Artwork banner = artwork(w, h, QStringLiteral("banner"));
    banner.bgColor = bgColor;
    set.customCreativeArtworks = QMap<QString, Artwork>{{QStringLiteral("ppUber"), banner}};
    ios(p).customAttributes = QMap<QString, QMap<QString, MediaSet>>{
        {QStringLiteral("default"), QMap<QString, MediaSet>{{QStringLiteral("default"), set}}}};
}

inline PageData pageData(const Product &p, const DeviceConfiguration &config)
{
    MediaChoice choice;
    choice.config = config;
    choice.platformKey = QStringLiteral("ios");
    return PageData(p, choice);
}

using ::textsTagged;
using TestSupport::Laid;

// Any page view laid out at `width` and its natural height, top-left at (0, 0).
inline Laid layOutView(std::function<kit::View()> build, double width, std::function<void(kit::Environment &)> setup = {})
{
    kit::Environment env;
    env.textEngine = &fixedEngine();
    // No view tasks: the page's pictures would otherwise start downloads
    // that outlive the test. Taps and layout are the same either way.
    env.staticRendering = true;
    if (setup)
        setup(env);
    return Laid(std::move(build), Laid::width(width), env);
}

// The demo store's first app, decoded as the store client decodes it, with
// the demo server's address placeholders filled in. The folder comes from the
// build, not from __FILE__: a compiler cache may make that path relative to
// the build folder, which the tests do not run in.
inline Product demoProduct()
{
    const QString path = QStringLiteral(VITROLAN_DEMO_DATA_DIR "/apps/1663500001.json");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray text = file.readAll();
    text.replace("{{base}}", imageBase);
    text.replace("{{storefront}}", "us");
    // The file holds one item; the catalog wraps items in a "data" list.
    const QJsonObject item = QJsonDocument::fromJson(text).object().value(QStringLiteral("item")).toObject();
    const QByteArray envelope =
        QJsonDocument(QJsonObject{{QStringLiteral("data"), QJsonArray{item}}}).toJson(QJsonDocument::Compact);
    auto decoded = CatalogResponse::decode(envelope);
    if (!decoded || decoded->data.isEmpty())
        return {};
    const CatalogResponse::Item decodedItem = decoded->data.first();
    Product p;
    p.id = decodedItem.id;
    p.storefront = QStringLiteral("us");
    p.storefrontLanguage = QStringLiteral("en-US");
    p.attributes = decodedItem.attributes;
    if (decodedItem.relationships)
        p.relationships = *decodedItem.relationships;
    if (decodedItem.views && decodedItem.views->contains(QStringLiteral("top-in-app-purchasables")))
        p.inAppPurchases =
            decodedItem.views->value(QStringLiteral("top-in-app-purchasables")).data.value_or(QList<InAppPurchase>{});
    return p;
}

} // namespace PageFixture
