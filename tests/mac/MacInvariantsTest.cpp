#include "devices/DeviceCatalog.h"
#include "devices/MediaResolver.h"
#include "kit/Host.h"
#include "mac/MacStorePage.h"
#include "page/IOSTextSize.h"
#include "page/PageEnvironment.h"

#include "DemoProducts.h"
#include "PageInvariants.h"
#include "PhoneRowInvariants.h"

#include <array>
#include <gtest/gtest.h>

// The Mac page, as the renderer draws it full length, of every demo app in
// German and English (the long-text app, the Mac-only ones and those with
// an award among them), at the smallest and the largest text size (the
// page keeps its own sizes, so neither may move it), with the real fonts:
// the rules every store page keeps.
namespace {

using PageInvariants::Layout;

const DemoProducts &products()
{
    static const DemoProducts fetched(QStringLiteral(VITROLAN_DEMO_STORE_BINARY), everyDemoCase());
    return fetched;
}

// The still page the renderer draws, sidebar and all.
std::unique_ptr<kit::Host> layOutMac(const Product &product, const DeviceConfiguration &config, IOSTextSize size)
{
    const MacStorePage page{product, MediaResolver::resolve(product, config, QStringLiteral("default/default")), true};
    return PageInvariants::layOutStill([page] { return page.view(); }, page.metrics().screen().width(), size);
}

class MacInvariantsTest : public ::testing::TestWithParam<DemoPageCase> {
protected:
    std::vector<Layout> everywhere() const
    {
        QList<DeviceConfiguration> configs;
        for (const DeviceModel &model : DeviceCatalog::models())
            if (model.family == DeviceFamily::mac)
                configs.append({model, DeviceOrientation::portrait, false});
        const std::array<IOSTextSize, 2> sizes{IOSTextSize::xSmall, IOSTextSize::xxxLarge};
        std::vector<Layout> layouts = PageInvariants::layoutsOf(
            products(), GetParam(), configs, sizes, [](const DeviceConfiguration &config) { return config.model.name; },
            layOutMac);
        if (configs.isEmpty())
            ADD_FAILURE() << "the device catalog has no Mac";
        return layouts;
    }
};

// The content starts below the room the page leaves for its top bar.
PAGE_INVARIANT_TESTS(MacInvariantsTest, MacStorePage::contentTop)

// The developer's other apps are the phone page's rows; the device row may
// not reach past the page's edge.
TEST_P(MacInvariantsTest, OtherAppRowsKeepTheNamesFirstWordAndShrinkThePriceFirst)
{
    PageInvariants::expectHolds(PhoneRowInvariants::otherAppNamesGiveWayToThePrice, everywhere());
}

TEST_P(MacInvariantsTest, DeviceRowEndsAtAnItemNotInsideOne)
{
    PageInvariants::expectHolds(PhoneRowInvariants::deviceRowItemsPastThePageEdge, everywhere());
}

INSTANTIATE_TEST_SUITE_P(DemoApps, MacInvariantsTest, ::testing::ValuesIn(everyDemoCase()), demoCaseName);

} // namespace
