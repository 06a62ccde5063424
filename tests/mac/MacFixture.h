#pragma once

#include "Laid.h"
#include "TestArtwork.h"
#include "catalog/Product.h"
#include "devices/DeviceCatalog.h"
#include "devices/MediaChoice.h"
#include "kit/Dump.h"
#include "kit/Host.h"
#include "kit/text/TextEngine.h"
#include "kit/text/TextNode.h"
#include "mac/MacInfoRow.h"
#include "mac/MacInformationSection.h"
#include "mac/MacPageContent.h"
#include "mac/MacStorePage.h"

#include <QList>
#include <QRectF>
#include <functional>
#include <memory>
#include <ostream>

// Builders for the Mac page tests: the store's 1280 × 800 Mac window, small
// Mac products, and hosts that lay a view out in the window or at its full
// length with a fixed-advance text engine.
// Readable failures for the values the tests compare.
inline void PrintTo(const QRectF &r, std::ostream *os)
{
    *os << "(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}
inline void PrintTo(const QSizeF &s, std::ostream *os)
{
    *os << s.width() << " x " << s.height();
}
inline void PrintTo(const QPointF &p, std::ostream *os)
{
    *os << "(" << p.x() << ", " << p.y() << ")";
}
inline void PrintTo(const MacInfoRow::InfoCell &c, std::ostream *os)
{
    *os << int(c.kind) << " " << c.title.toStdString() << " | " << c.value.toStdString() << " | " << c.bottom.toStdString();
}
inline void PrintTo(const MacInformationSection::InfoItem &i, std::ostream *os)
{
    *os << i.label.toStdString() << " | " << i.value.toStdString() << " | "
        << (i.detail ? i.detail->join(QStringLiteral(" / ")).toStdString() : std::string("none"));
}

namespace MacFixture {

inline DeviceConfiguration macConfig()
{
    return {DeviceCatalog::macModel(), DeviceOrientation::portrait, false};
}

using TestArtwork::artwork;
using TestSupport::Laid;

inline VideoPreview video(qint64 w, qint64 h)
{
    VideoPreview v;
    v.previewFrame = artwork(w, h, QStringLiteral("poster"));
    v.video = QStringLiteral("http://127.0.0.1:9/v.mp4");
    return v;
}

// A Mac app with a name and an empty "osx" platform.
inline Product macProduct(std::optional<QString> language = QStringLiteral("en-US"))
{
    Product p;
    p.id = QStringLiteral("1663500002");
    p.storefront = QStringLiteral("us");
    p.storefrontLanguage = language;
    p.attributes.name = QStringLiteral("Kassette");
    p.attributes.platformAttributes.insert(QStringLiteral("osx"), PlatformAttributes{});
    return p;
}

inline PlatformAttributes &osx(Product &p)
{
    return p.attributes.platformAttributes[QStringLiteral("osx")];
}

inline MediaChoice macChoice(int videos = 0, int screenshots = 0)
{
    MediaChoice c;
    c.config = macConfig();
    c.platformKey = QStringLiteral("osx");
    c.pick = MediaPick{QStringLiteral("mac"), std::nullopt};
    for (int i = 0; i < videos; ++i)
        c.videos.append(video(2880, 1800));
    for (int i = 0; i < screenshots; ++i)
        c.screenshots.append(artwork(2880, 1800, QStringLiteral("shot%1").arg(i)));
    return c;
}

// Fixed-advance texts; still (no view tasks) unless `live`.
inline kit::Environment environment(bool live, kit::ColorScheme scheme = kit::ColorScheme::Light)
{
    kit::Environment env;
    env.textEngine = &fixedEngine();
    env.colorScheme = scheme;
    env.staticRendering = !live;
    return env;
}

// Lays `build` out in the window's 1280 × 800 points, or at the window's
// width and its natural height. Still (no view tasks) unless `live`.
inline Laid layOut(std::function<kit::View()> build, bool windowed, bool live = false,
                   kit::ColorScheme scheme = kit::ColorScheme::Light)
{
    return Laid(Laid::pinned(std::move(build)), windowed ? kit::Proposal::of(1280, 800) : Laid::width(1280),
                environment(live, scheme));
}

inline Laid window(const Product &p, const MediaChoice &c = macChoice(), bool live = false)
{
    return layOut([p, c] { return MacStorePage{p, c, false}.view(); }, true, live);
}

inline Laid fullLength(const Product &p, const MediaChoice &c = macChoice())
{
    return layOut([p, c] { return MacStorePage{p, c, true}.view(); }, false, true);
}

// The content column alone at its natural height (1060 wide).
inline Laid column(const Product &p, const MediaChoice &c = macChoice(), std::function<void(int)> gallery = {},
                   std::function<void(Subpage)> subpage = {})
{
    const MacStorePage page{p, c, false};
    const MacPageContent content{page.data(), page.metrics(), std::move(gallery), std::move(subpage)};
    return Laid(Laid::pinned([content] { return content.body(); }), Laid::width(1060), environment(false));
}

} // namespace MacFixture
