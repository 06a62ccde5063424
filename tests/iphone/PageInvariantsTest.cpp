#include "devices/DeviceCatalog.h"
#include "devices/MediaResolver.h"
#include "iphone/PageContent.h"
#include "kit/Host.h"
#include "page/PageEnvironment.h"

#include "DemoProducts.h"
#include "PageInvariants.h"
#include "PhoneFixture.h"
#include "PhonePageLayoutInvariants.h"
#include "PhoneRowInvariants.h"

#include <gtest/gtest.h>

// The iPhone page of every demo app in German and English (the long-text app
// and the Mac-only ones among them) on every phone model and the Duo, at
// every text size, with the real fonts: rules on the laid-out tree that hold
// for any content.
namespace {

using PageInvariants::Layout;

const DemoProducts &products()
{
    static const DemoProducts fetched(QStringLiteral(VITROLAN_DEMO_STORE_BINARY), everyDemoCase());
    return fetched;
}

// The page content laid out as the renderer lays out a full-length page:
// screen width, unspecified height, real fonts.
std::unique_ptr<kit::Host> layOutPage(const Product &product, const DeviceConfiguration &config, IOSTextSize size)
{
    const MediaChoice choice = MediaResolver::resolve(product, config, QStringLiteral("default/default"));
    const PageData data(product, choice);
    const PageContent page{data, PageMetrics(config, data.banner().has_value(), PageFixture::library()), {}, {}};
    return PageInvariants::layOutStill([page] { return page.body(); }, page.metrics.width(), size);
}

class PageInvariantsTest : public ::testing::TestWithParam<DemoPageCase> {
protected:
    // The page on every phone configuration at every text size.
    std::vector<Layout> everywhere() const
    {
        return PageInvariants::layoutsOf(products(), GetParam(), PhonePageLayoutInvariants::phoneConfigurations(),
                                         IOSTextSize::allCases(), PhonePageLayoutInvariants::nameOf, layOutPage);
    }
};

PAGE_INVARIANT_TESTS(PageInvariantsTest, 0)
PHONE_PAGE_CONTENT_LAYOUT_TESTS(PageInvariantsTest)
PHONE_ROW_INVARIANT_TESTS(PageInvariantsTest)

// The hero's name and subtitle shrink rather than break a word, however
// narrow the phone and large the text ("Gezeitenka|lender" on the SE).
TEST_P(PageInvariantsTest, HeroTextsKeepEveryWordWhole)
{
    PageInvariants::expectHolds(
        [](const kit::Placed &root) {
            return PageInvariants::wordsBrokenUnder(root, {QStringLiteral("heroName"), QStringLiteral("heroSubtitle")});
        },
        everywhere());
}

INSTANTIATE_TEST_SUITE_P(DemoApps, PageInvariantsTest, ::testing::ValuesIn(everyDemoCase()), demoCaseName);

} // namespace
