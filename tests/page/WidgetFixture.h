#pragma once

#include "Laid.h"
#include "TestArtwork.h"
#include "catalog/Product.h"
#include "devices/MediaChoice.h"
#include "kit/Dump.h"
#include "kit/Host.h"
#include "page/ChromeGeometry.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <memory>

// Small builders shared by the page widget tests: artworks, media choices,
// device geometries and a host that lays a view out at a fixed size.
namespace WidgetFixture {

using TestArtwork::artwork;
using TestSupport::Laid;

inline VideoPreview video(qint64 w, qint64 h, std::optional<QString> address = QStringLiteral("http://127.0.0.1:9/v.m3u8"))
{
    VideoPreview v;
    v.previewFrame = artwork(w, h, QStringLiteral("poster"));
    v.video = address;
    return v;
}

inline MediaChoice choice(DeviceFamily family, bool duoOpen = false, std::optional<QString> key = QStringLiteral("iphone_6_5"))
{
    MediaChoice c;
    c.config.model.id = QStringLiteral("widget-test");
    c.config.model.family = family;
    c.config.duoOpen = duoOpen;
    c.platformKey = QStringLiteral("ios");
    if (key)
        c.pick = MediaPick{*key, std::nullopt};
    return c;
}

// A phone 393 × 852 pt with a sensor housing (top inset 59).
inline ChromeGeometry phone()
{
    return {DeviceFamily::iPhone, QSizeF(393, 852), 59, false, 20};
}
inline ChromeGeometry unfoldedDuo()
{
    return {DeviceFamily::duo, QSizeF(669, 951), 32, true, 32};
}
inline ChromeGeometry pad()
{
    return {DeviceFamily::iPad, QSizeF(1032, 1376), 24, false, 45};
}
inline ChromeGeometry mac()
{
    return {DeviceFamily::mac, QSizeF(1280, 800), 0, false, 40};
}

// Lays `view` out at the top leading corner of a fixed screen and keeps the
// host for taps and frames.
inline Laid layOut(std::function<kit::View()> build, QSizeF size, kit::ColorScheme scheme = kit::ColorScheme::Light,
                   const kit::ImageProvider *images = nullptr)
{
    kit::Environment env;
    env.colorScheme = scheme;
    env.imageProvider = images;
    return Laid(Laid::pinned(std::move(build)), kit::Proposal::of(size), env);
}

} // namespace WidgetFixture
