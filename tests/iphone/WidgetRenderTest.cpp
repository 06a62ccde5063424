/*
 * Draws the page's widgets one by one into off-screen images, in light and dark. The sample table
 * supplies name, builder and size to two tests: one checks that each picture has content, the
 * other arranges them on a sheet for viewing. The builders share one made-up product, its media
 * and one related app, so a change to that data reaches several widgets at once. The gradient test
 * stands apart and looks at the colours of a single symbol.
 */
#include "iphone/CompactBar.h"
#include "page/AppIconView.h"
#include "page/ClampedText.h"
#include "page/FamilySharingSection.h"
#include "page/InfoCarousel.h"
#include "page/OtherAppRow.h"
#include "page/RatingHistogram.h"
#include "page/ScreenshotGallery.h"
#include "page/ScreenshotStrip.h"
#include "page/Stars.h"
#include "page/StatusBar.h"
#include "page/StripVideo.h"
#include "page/TabBar.h"
#include "page/TopButtons.h"
#include "page/WidgetStyle.h"

#include "../page/WidgetFixture.h"
#include "GradientInk.h"
#include "kit/Render.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The builder is called again for each scheme, so a sample can pick its own colours. The size, in
// points, is the proposal in the rendering test and a fixed, clipped frame on the sheet; the name
// labels failures and sheet rows.
struct Sample {
    const char *name;
    std::function<kit::View(bool dark)> build;
    QSizeF size;
};

// Carries a single platform, "ios", with the artwork, languages and install size the widgets read
// through the page data.
Product product()
{
    Product p;
    p.id = QStringLiteral("1");
    p.attributes.name = QStringLiteral("Vitrolan Demo");
    p.attributes.artistName = QStringLiteral("Demo GmbH");
    p.attributes.userRating = UserRating{4.3, 1234, QList<qint64>{10, 5, 20, 100, 300}};
    p.attributes.ageRating = AgeRating{QStringLiteral("4+")};
    p.attributes.genreDisplayName = QStringLiteral("Produktivität");
    PlatformAttributes ios;
    ios.languageList = QStringList{QStringLiteral("Deutsch"), QStringLiteral("Englisch")};
    ios.installSizeByDeviceInBytes = QMap<QString, qint64>{{QStringLiteral("universal"), 48200000}};
    ios.artwork = WidgetFixture::artwork(1024, 1024, QStringLiteral("icon"));
    // The artwork has to be assigned before its colour, because the arrow reaches into the
    // optional.
    ios.artwork->bgColor = QStringLiteral("0A84FF");
    // The map stores a copy, so a field set on the local variable after this line would not reach
    // the product.
    p.attributes.platformAttributes.insert(QStringLiteral("ios"), ios);
    return p;
}

// One video and three screenshots, the last of size 0 × 0, so the strip also has to cope with a
// picture that has no aspect ratio. The first two are copies of one artwork, coloured before it is
// copied into the list.
MediaChoice media()
{
    MediaChoice c = WidgetFixture::choice(DeviceFamily::iPhone);
    c.videos = {WidgetFixture::video(1290, 2796)};
    Artwork shot = WidgetFixture::artwork(1290, 2796);
    shot.bgColor = QStringLiteral("FF9500");
    c.screenshots = {shot, shot, WidgetFixture::artwork(0, 0)};
    return c;
}

// Fills what a row of another app shows: title, subtitle, icon and a priced offer. The subtitle,
// icon and offer belong to the "ios" entry, the title to the item itself.
RelatedItem otherApp()
{
    RelatedItem::Attributes::Platform ios;
    ios.artwork = WidgetFixture::artwork(512, 512, QStringLiteral("other"));
    ios.artwork->bgColor = QStringLiteral("34C759");
    ios.subtitle = QStringLiteral("Noch eine App");
    ios.offers = QList<Offer>{Offer{QStringLiteral("buy"), 2.99, QStringLiteral("2,99 €")}};
    RelatedItem item;
    item.id = QStringLiteral("2");
    item.attributes = RelatedItem::Attributes{QStringLiteral("Andere App"), std::nullopt, std::nullopt,
                                              QMap<QString, RelatedItem::Attributes::Platform>{{QStringLiteral("ios"), ios}}};
    return item;
}

// The lambdas capture by value because they run after this function has returned; capturing by
// reference would leave them with dead locals.
QList<Sample> samples()
{
    const PageData data(product(), media(), StoreStrings(true));
    const MediaChoice choice = media();
    const ChromeGeometry phone = WidgetFixture::phone();
    const QString text = QStringLiteral("Eine lange Beschreibung der App, die über mehrere Zeilen läuft.\n\n"
                                        "Der zweite Absatz folgt nach einer Leerzeile und macht den Text zu lang.");
    // Puts a widget on plain black or white to match the scheme. TopButtons uses a coloured ground
    // instead, and the gallery is rendered without an added one.
    auto onScreen = [](bool dark, kit::View v) { return v.background(dark ? QColor(Qt::black) : QColor(Qt::white)); };
    return {
        {"ClampedText",
         [=](bool dark) {
             // The text width and the padding add up to the sample's width: 353 + 2 × 20 = 393.
             // Change one and the others must follow.
             return onScreen(dark, ClampedText{text, 3, QStringLiteral("mehr"), 15, 353}.view().padding(20));
         },
         {393, 120}},
        {"InfoCarousel",
         [=](bool dark) {
             return onScreen(dark, InfoCarousel{data, 20}.view());
         },
         {393, 85}},
        {"Stars",
         [=](bool dark) {
             // A value between whole stars, so the drawing has to deal with a fraction.
             return onScreen(dark, Stars{3.7, 14, QColor(255, 149, 0)}.view().padding(8));
         },
         {393, 30}},
        {"RatingHistogram",
         [=](bool dark) {
             return onScreen(dark, RatingHistogram{{10, 5, 20, 100, 300}}.view().padding(8));
         },
         {393, 70}},
        {"AppIconView",
         [=](bool dark) {
             // The icon's 64 points plus 8 of padding above and below give the sample height of
             // 80. The platform is dereferenced directly, so product() must keep its "ios" entry.
             return onScreen(dark, AppIconView{data.platform()->artwork, 64}.view().padding(8));
         },
         {393, 80}},
        {"OtherAppRow",
         [=](bool dark) {
             return onScreen(dark, OtherAppRow{otherApp(), StoreStrings(true), false}.view().padding(kit::Edge::Horizontal, 20));
         },
         {393, 84}},
        {"ScreenshotStrip",
         [=](bool dark) {
             return onScreen(dark, ScreenshotStrip{choice, 353, 20, [](int) {}, 12}.view());
         },
         {393, 500}},
        {"StripVideo",
         [=](bool dark) {
             // At 100 points wide the 1290 × 2796 video is about 216.7 high, hence the 216 frame;
             // with 8 points of padding on each side that makes the sample's 232. Taking the first
             // video requires media() to supply at least one.
             return onScreen(dark, StripVideo{choice.videos.first(), 100}.view().frame(100, 216).padding(8));
         },
         {393, 232}},
        {"StatusBar",
         [=](bool dark) { return onScreen(dark, StatusBar(phone, dark ? Qt::white : Qt::black, QString()).view()); },
         {393, 60}},
        {"TopButtons",
         [=](bool dark) { return TopButtons(phone, dark).view().background(QColor(dark ? 40 : 200, 120, 200)); },
         {393, 110}},
        {"CompactBar", [=](bool dark) { return onScreen(dark, CompactBar(data, phone).view()); }, {393, 116}},
        {"TabBar",
         [=](bool dark) { return onScreen(dark, TabBar(StoreStrings(true), phone).view().padding(kit::Edge::Top, 10)); },
         {393, 100}},
        {"ScreenshotGallery", [=](bool dark) { return ScreenshotGallery(choice, 1, phone, QString(), {}).view(); }, {393, 852}},
    };
}

// Sets only the colour scheme and leaves the rest of the environment at its defaults.
kit::Environment environment(bool dark)
{
    kit::Environment env;
    env.colorScheme = dark ? kit::ColorScheme::Dark : kit::ColorScheme::Light;
    return env;
}

} // namespace

TEST(WidgetRenderTest, EveryWidgetRendersInLightAndDark)
{
    for (const Sample &s : samples()) {
        for (const bool dark : {false, true}) {
            // Magenta is a colour no sample sets, so a pixel that still has it was left untouched.
            // The factor 2 renders two pixels per point.
            const QImage image = kit::renderView(s.build(dark), kit::Proposal::of(s.size), 2, environment(dark), Qt::magenta);
            // A null image ends the whole test here, so the widgets after it in the table are not
            // tried.
            ASSERT_FALSE(image.isNull()) << s.name;
            EXPECT_GT(image.width(), 0) << s.name;
            // Something was drawn over the background colour.
            bool drawn = false;
            // Looks at every third pixel in both directions, which is enough for anything not
            // tiny, and both loops stop at the first hit.
            for (int y = 0; y < image.height() && !drawn; y += 3)
                for (int x = 0; x < image.width() && !drawn; x += 3)
                    drawn = image.pixelColor(x, y) != QColor(Qt::magenta);
            EXPECT_TRUE(drawn) << s.name << (dark ? " dark" : " light");
        }
    }
}

// Not a check: draws every widget, light beside dark, into one picture to
// look at (/tmp/widgets-sheet.png), so a change in the drawing is easy to see.
TEST(WidgetRenderTest, SheetOfAllWidgets)
{
    std::vector<kit::View> rows;
    for (const Sample &s : samples()) {
        std::vector<kit::View> pair;
        for (const bool dark : {false, true}) {
            // The fixed frame keeps the columns aligned and the clipping stops a widget from
            // painting over its neighbour. The scheme is set on each view because the sheet is
            // rendered with one light environment for both halves.
            pair.push_back(s.build(dark)
                               .frame(s.size.width(), s.size.height(), kit::Alignment::topLeading())
                               .clipped()
                               .colorScheme(dark ? kit::ColorScheme::Dark : kit::ColorScheme::Light));
        }
        rows.push_back(kit::vstack(kit::HAlign::Leading, 2,
                                   {kit::text(QString::fromLatin1(s.name)).font(kit::Font::system(11, kit::Weight::Semibold)),
                                    kit::hstack(kit::VAlign::Top, 12, std::move(pair))}));
    }
    const kit::View sheet = kit::vstack(kit::HAlign::Leading, 14, std::move(rows)).padding(12);
    // With no size proposed the sheet takes what its rows need, so new samples simply make it
    // taller. The light grey ground keeps the edges of both white and black samples visible.
    const QImage image = kit::renderView(sheet, kit::Proposal::unspecified(), 1.5, environment(false), QColor(220, 220, 225));
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(QDir::temp().filePath(QStringLiteral("widgets-sheet.png"))));
}

// The family symbol shows its gradient from cyan towards purple, not one of
// its ends (a diagonal gradient: the ink misses the far corners).
TEST(WidgetRenderTest, GradientSymbolShowsTheWholeGradient)
{
    const kit::View symbol = FamilySharingSection::symbol(kit::Font::system(26), kit::ColorScheme::Light);
    // Rendered at the symbol's own declared size and three pixels per point, on white, which gives
    // the colour search more pixels to work with than a plain rendering.
    const QImage image =
        kit::renderView(symbol, kit::Proposal::of(FamilySharingSection::symbolWidth, FamilySharingSection::symbolHeight), 3,
                        kit::Environment{}, Qt::white);
    ASSERT_FALSE(image.isNull());
    // Saved before the colour checks, so the picture is there to look at when they fail.
    image.save(QDir::tempPath() + QStringLiteral("/vitrolan-gradient-symbol.png"));
    // Both ends are needed: a symbol filled with a single end colour would satisfy one check and
    // fail the other.
    const GradientInk ink = GradientInk::in(image);
    EXPECT_TRUE(ink.first) << "the gradient's first colour is missing";
    EXPECT_TRUE(ink.last) << "the gradient's last colour is missing";
}
