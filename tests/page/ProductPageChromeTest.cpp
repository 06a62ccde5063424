/*
 * Checks the rules for what surrounds a product page: the fade and compact bar that follow the
 * scroll offset, light or dark content over a banner, the place of the tab bar, and the overlay
 * animations. The functions under test are called with plain values, so no page is built and no
 * state carries over from one call to the next. Most tests walk a table whose rows sit on both
 * sides of a limit.
 */
#include "page/ProductPageChrome.h"

#include <gtest/gtest.h>

using namespace ProductPageChrome;

namespace {

// Keeps a missing colour (nullopt) apart from a present but unreadable one, as the two reach
// lightContent differently. Size and address are the same for each banner, so just the colour can
// change a result.
Artwork bannerWith(std::optional<QString> bgColor)
{
    Artwork a;
    a.url = QStringLiteral("http://127.0.0.1:9/image/banner/{w}x{h}{c}.{f}");
    a.width = 1600;
    a.height = 600;
    a.bgColor = std::move(bgColor);
    return a;
}

} // namespace

// An iPhone with T = 59 and no banner scrolls into its compact bar at 120.
TEST(ProductPageChromeTest, FadeAndCompactBarFollowTheOffset)
{
    const double threshold = 120;
    // The fade starts between offsets 4 and 5. The compact bar needs an offset strictly above the
    // threshold: 120 still counts as not scrolled, 120.5 as scrolled. On iPhone and Duo the fade
    // ends at that same point, so the two never show together there.
    const struct {
        DeviceFamily family;
        double offset;
        bool fade;
        bool scrolled;
    } cases[] = {
        {DeviceFamily::iPhone, 0, false, false},
        {DeviceFamily::iPhone, 4, false, false},
        {DeviceFamily::iPhone, 5, true, false},
        {DeviceFamily::iPhone, 120, true, false},
        {DeviceFamily::iPhone, 120.5, false, true},
        {DeviceFamily::duo, 5, true, false},
        {DeviceFamily::duo, 120.5, false, true},
        // The iPad keeps its top buttons, so the fade stays once scrolled.
        {DeviceFamily::iPad, 4, false, false},
        {DeviceFamily::iPad, 5, true, false},
        {DeviceFamily::iPad, 120.5, true, true},
        {DeviceFamily::iPad, 5000, true, true},
    };
    for (const auto &c : cases) {
        const QString name = DeviceFamilies::rawValue(c.family) + QStringLiteral(" at ") + QString::number(c.offset);
        EXPECT_EQ(showsFade(c.family, c.offset, threshold), c.fade) << name.toStdString();
        EXPECT_EQ(isScrolled(c.offset, threshold), c.scrolled) << name.toStdString();
    }
    // The inset of 59 plus 30.
    EXPECT_DOUBLE_EQ(fadeHeight(59), 89);
}

TEST(ProductPageChromeTest, LightContentFollowsBannerUntilScrolled)
{
    // Before scrolling a banner's colour decides and the scheme is ignored; after scrolling, or
    // with no banner, the scheme decides and dark means light content. A banner lacking a colour
    // is still a banner: it gives light content in the light scheme, where no banner gives dark.
    const struct {
        const char *name;
        bool scrolled;
        bool dark;
        std::optional<Artwork> banner;
        bool light;
    } cases[] = {
        // 1C1C1E has a luminance of about 0.11: light content even in the light scheme.
        {"dark banner, light scheme", false, false, bannerWith(QStringLiteral("1C1C1E")), true},
        // F2F2F7 is bright: dark content even in the dark scheme.
        {"bright banner, dark scheme", false, true, bannerWith(QStringLiteral("F2F2F7")), false},
        {"dark banner scrolled, light scheme", true, false, bannerWith(QStringLiteral("1C1C1E")), false},
        {"bright banner scrolled, dark scheme", true, true, bannerWith(QStringLiteral("F2F2F7")), true},
        // No valid colour counts as black.
        {"banner without colour", false, false, bannerWith(std::nullopt), true},
        {"banner with broken colour", false, false, bannerWith(QStringLiteral("zzzzzz")), true},
        {"no banner, light scheme", false, false, std::nullopt, false},
        {"no banner, dark scheme", false, true, std::nullopt, true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(lightContent(c.scrolled, c.dark ? kit::ColorScheme::Dark : kit::ColorScheme::Light, c.banner), c.light)
            << c.name;
        EXPECT_EQ(statusBarColor(c.light), c.light ? QColor(Qt::white) : QColor(Qt::black)) << c.name;
    }
    // The base is the reverse of the content colour that the scheme asks for: black under light
    // content, white under dark.
    EXPECT_EQ(baseColor(kit::ColorScheme::Dark), QColor(Qt::black));
    EXPECT_EQ(baseColor(kit::ColorScheme::Light), QColor(Qt::white));
}

TEST(ProductPageChromeTest, TabBarSitsAtTheTopOfWideScreensOnly)
{
    const struct {
        DeviceFamily family;
        bool duoOpen;
        kit::VAlign alignment;
    } cases[] = {
        {DeviceFamily::iPhone, false, kit::VAlign::Bottom},
        {DeviceFamily::duo, false, kit::VAlign::Bottom},
        {DeviceFamily::duo, true, kit::VAlign::Top},
        {DeviceFamily::iPad, false, kit::VAlign::Top},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tabBarAlignment(c.family, c.duoOpen), c.alignment)
            << DeviceFamilies::rawValue(c.family).toStdString() << (c.duoOpen ? " open" : "");
    // List equality compares the order as well, so moving a tab fails here.
    EXPECT_EQ(tabSymbols(), (QStringList{"doc.text.image.fill", "gamecontroller.fill", "square.stack.3d.up.fill",
                                         "arcade.stick.console.fill", "magnifyingglass"}));
    // Both texts name the same day and must not follow the clock, or this would fail on any other
    // date.
    EXPECT_EQ(fixedDate(true), QStringLiteral("Di. 9. Jan."));
    EXPECT_EQ(fixedDate(false), QStringLiteral("Tue Jan 9"));
}

TEST(ProductPageChromeTest, OverlaysEaseOutAtTheirOwnPace)
{
    // Closing is 0.05 seconds quicker than opening for both overlays.
    const struct {
        Action action;
        double seconds;
    } cases[] = {
        {Action::openGallery, 0.25},
        {Action::closeGallery, 0.2},
        {Action::openSubpage, 0.3},
        {Action::closeSubpage, 0.25},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(animation(c.action).curve, kit::Curve::EaseOut) << int(c.action);
        EXPECT_DOUBLE_EQ(animation(c.action).duration, c.seconds) << int(c.action);
    }
    EXPECT_DOUBLE_EQ(padChromeAnimation().duration, 0.2);
}
