#pragma once

#include "PageFixture.h"
#include "ipad/IPadPageContent.h"
#include "ipad/PadLayout.h"

// Builders for the iPad page tests on top of the page fixture: iPad
// configurations of any width (top inset 24) and the content column laid
// out at its natural height with the fixed-advance text engine.
namespace PadFixture {

using namespace PageFixture;

// An iPad whose portrait screen is `width` x `height` points.
inline DeviceConfiguration pad(double width, double height = 1366, DeviceOrientation orientation = DeviceOrientation::portrait)
{
    DeviceModel m = model(QStringLiteral("ipad-%1").arg(width), DeviceFamily::iPad, {2 * width, 2 * height}, 2);
    m.fallback.sensor = SensorHousing::none;
    return {m, orientation, false};
}

inline MediaChoice choiceFor(const DeviceConfiguration &config, std::optional<QString> key = QStringLiteral("ipadPro_2018"))
{
    MediaChoice choice;
    choice.config = config;
    choice.platformKey = QStringLiteral("ios");
    if (key)
        choice.pick = MediaPick{*key, std::nullopt};
    return choice;
}

inline IPadPageContent padContent(const Product &p, const MediaChoice &choice, std::function<void(int)> gallery = {},
                                  std::function<void(Subpage)> subpage = {})
{
    const PageData data(p, choice);
    return IPadPageContent{data, PageMetrics(choice.config, PadLayout::banner(data).has_value(), library()), std::move(gallery),
                           std::move(subpage)};
}

inline IPadPageContent padContent(const Product &p, const DeviceConfiguration &config, std::function<void(int)> gallery = {},
                                  std::function<void(Subpage)> subpage = {})
{
    return padContent(p, choiceFor(config), std::move(gallery), std::move(subpage));
}

inline Laid layOutPad(const IPadPageContent &page, std::function<void(kit::Environment &)> setup = {})
{
    return layOutView([page] { return page.view(); }, page.metrics.width(), std::move(setup));
}

} // namespace PadFixture
