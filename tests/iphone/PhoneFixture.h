#pragma once

#include "PageFixture.h"
#include "iphone/PageContent.h"
#include "page/Subpage.h"

#include <functional>

// The phone page's content built and laid out from the page fixture's
// products and devices.
namespace PageFixture {

inline PageContent content(const Product &p, const DeviceConfiguration &config, std::function<void(int)> gallery = {},
                           std::function<void(Subpage)> subpage = {})
{
    const PageData data = pageData(p, config);
    return PageContent{data, PageMetrics(config, data.banner().has_value(), library()), std::move(gallery), std::move(subpage)};
}

inline Laid layOut(const PageContent &page, std::function<void(kit::Environment &)> setup = {})
{
    return layOutView([page] { return page.body(); }, page.metrics.width(), std::move(setup));
}

} // namespace PageFixture
