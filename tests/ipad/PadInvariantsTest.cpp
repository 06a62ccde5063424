#include "devices/DeviceCatalog.h"
#include "devices/MediaResolver.h"
#include "ipad/IPadPageContent.h"
#include "ipad/PadLayout.h"
#include "kit/Dump.h"
#include "kit/Host.h"
#include "page/PageEnvironment.h"

#include "DemoProducts.h"
#include "PadPageInvariants.h"
#include "PageFixture.h"
#include "PageInvariants.h"
#include "PhonePageLayoutInvariants.h"
#include "PhoneRowInvariants.h"

#include <cmath>
#include <gtest/gtest.h>

// The iPad page of every demo app in German and English (the long-text app
// and the Mac-only ones among them) on every iPad model, the 744-point mini
// included, in portrait and landscape and at every text size, with the real
// fonts: the rules every store page keeps.
namespace {

using PageInvariants::Layout;

const DemoProducts &products()
{
    static const DemoProducts fetched(QStringLiteral(VITROLAN_DEMO_STORE_BINARY), everyDemoCase());
    return fetched;
}

QList<DeviceConfiguration> padConfigurations()
{
    QList<DeviceConfiguration> configs;
    for (const DeviceModel &model : DeviceCatalog::models())
        if (model.family == DeviceFamily::iPad)
            for (DeviceOrientation orientation : {DeviceOrientation::portrait, DeviceOrientation::landscapeLeft})
                configs.append({model, orientation, false});
    return configs;
}

// The content column laid out as the renderer lays out a full-length page:
// screen width, unspecified height, real fonts.
std::unique_ptr<kit::Host> layOutPad(const Product &product, const DeviceConfiguration &config, IOSTextSize size)
{
    const MediaChoice choice = MediaResolver::resolve(product, config, QStringLiteral("default/default"));
    const PageData data(product, choice, StoreStrings::forProduct(product));
    const IPadPageContent page{data, PageMetrics(config, PadLayout::banner(data).has_value(), PageFixture::library()), {}, {}};
    return PageInvariants::layOutStill([page] { return page.view(); }, page.metrics.width(), size);
}

class PadInvariantsTest : public ::testing::TestWithParam<DemoPageCase> {
protected:
    std::vector<Layout> everywhere() const
    {
        return PageInvariants::layoutsOf(
            products(), GetParam(), padConfigurations(), IOSTextSize::allCases(),
            [](const DeviceConfiguration &config) {
                return QStringLiteral("%1 %2 (%3 pt)")
                    .arg(config.model.name, DeviceOrientations::rawValue(config.orientation))
                    .arg(PageMetrics(config, false, PageFixture::library()).width());
            },
            layOutPad);
    }
};

TEST(PadInvariantsModels, TheSweepHoldsTheNarrowestPadInBothOrientations)
{
    // The 744-point mini is the narrowest iPad page; the sweep must reach it.
    QList<double> widths;
    for (const DeviceConfiguration &config : padConfigurations())
        widths.append(PageMetrics(config, false, PageFixture::library()).width());
    EXPECT_TRUE(widths.contains(744));
    EXPECT_TRUE(widths.contains(1133));
}

PAGE_INVARIANT_TESTS(PadInvariantsTest, 0)
PAD_PAGE_INVARIANT_TESTS(PadInvariantsTest)
SHARED_ROW_INVARIANT_TESTS(PadInvariantsTest)

// The info row keeps its cells' texts apart with separators across them,
// like the phone's info strip.
TEST_P(PadInvariantsTest, InfoStripCellsKeepTheirTextsApartWithSeparatorsAcross)
{
    PageInvariants::expectHolds(PhonePageLayoutInvariants::infoStripCellsCrowded, everywhere());
}

// Above the default text size an information item cuts neither its label
// nor its value.
TEST_P(PadInvariantsTest, InformationRowsAboveLargeCutNeitherTitleNorValue)
{
    PageInvariants::expectHolds(PhonePageLayoutInvariants::informationRowsCutAboveLarge, everywhere());
}

// The section titles are the phone page's: the chevron after the last word,
// a title that needs two lines broken to balance them.
TEST_P(PadInvariantsTest, SectionTitlesEndWithTheChevronAndBalanceTwoLines)
{
    PageInvariants::expectHolds(PhoneRowInvariants::sectionTitlesUnbalancedOrChevronAstray, everywhere());
}

// The two rating buttons side by side draw their labels at one size: the
// smaller one's when a label must shrink.
TEST_P(PadInvariantsTest, PairedButtonsShareOneTextSize)
{
    PageInvariants::expectHolds(
        [](const kit::Placed &root) {
            const QList<double> sizes = PageInvariants::drawnTextSizes(root, QStringLiteral("pill"));
            if (sizes.size() == 2 && std::abs(sizes[0] - sizes[1]) <= 0.01)
                return QStringList{};
            QStringList drawn;
            for (double size : sizes)
                drawn.append(QString::number(size, 'f', 2));
            return QStringList{QStringLiteral("button labels drawn at ") + drawn.join(QStringLiteral(", "))};
        },
        everywhere());
}

// The captions over the info row's cells stand on one line, the rating's
// (stars under its value, not a text) too.
TEST_P(PadInvariantsTest, InfoRowCaptionsLineUp)
{
    PageInvariants::expectHolds(
        [](const kit::Placed &root) {
            const QList<QRectF> captions = kit::framesTagged(root, QStringLiteral("ipad.infoCaption"));
            QStringList found;
            if (captions.size() < 2)
                found.append(QStringLiteral("%1 captions").arg(captions.size()));
            for (const QRectF &caption : captions)
                if (std::abs(caption.top() - captions.first().top()) > 0.01)
                    found.append(
                        QStringLiteral("a caption at %1, the first at %2").arg(caption.top()).arg(captions.first().top()));
            return found;
        },
        everywhere());
}

INSTANTIATE_TEST_SUITE_P(DemoApps, PadInvariantsTest, ::testing::ValuesIn(everyDemoCase()), demoCaseName);

} // namespace
