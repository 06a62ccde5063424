#include "devices/MediaResolver.h"
#include "productpage/ProductPageView.h"

#include "DemoProducts.h"
#include "PageInvariants.h"
#include "PhonePageLayoutInvariants.h"

#include <gtest/gtest.h>

// The still iPhone page with its chrome (status row and top buttons) of
// every demo app in German and English on every phone model and the Duo
// folded and open, at every text size: rules between the chrome and what
// lies under it.
namespace {

using PageInvariants::Layout;

const DemoProducts &products()
{
    static const DemoProducts fetched(QStringLiteral(VITROLAN_DEMO_STORE_BINARY), everyDemoCase());
    return fetched;
}

std::unique_ptr<kit::Host> layOutStillPage(const Product &product, const DeviceConfiguration &config, IOSTextSize size)
{
    const ProductPageView page(product, MediaResolver::resolve(product, config, QStringLiteral("default/default")), true);
    return PageInvariants::layOutStill([page] { return page.body(); }, config.screen().width(), size);
}

class PhoneChromeInvariantsTest : public ::testing::TestWithParam<DemoPageCase> {
protected:
    std::vector<Layout> everywhere() const
    {
        return PageInvariants::layoutsOf(products(), GetParam(), PhonePageLayoutInvariants::phoneConfigurations(),
                                         IOSTextSize::allCases(), PhonePageLayoutInvariants::nameOf, layOutStillPage);
    }
};

// On a home-button phone (20-pt status area) "9:41" and the battery used to
// sit under the back and share circles that start 3 pt below that area.
TEST_P(PhoneChromeInvariantsTest, StatusRowStaysClearOfTheTopButtons)
{
    PageInvariants::expectHolds(PhonePageLayoutInvariants::statusRowUnderTheTopButtons, everywhere());
}

INSTANTIATE_TEST_SUITE_P(DemoApps, PhoneChromeInvariantsTest, ::testing::ValuesIn(everyDemoCase()), demoCaseName);

} // namespace
