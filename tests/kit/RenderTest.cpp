/*
 * Builds view trees, renders them to images, and checks chosen pixels and tagged frames against
 * values worked out by hand from the layout. The sample page goes through a host, so that one
 * layout serves both the frame checks and two renders at different scales; the other tests hand a
 * view and a proposal straight to the renderer. Positions are mostly written in points and turned
 * into pixels by the render scale. Colours are compared with a tolerance wherever blending, blur
 * or antialiasing makes an exact value unreliable.
 */
#include "kit/Render.h"
#include "kit/Dump.h"
#include "kit/Host.h"
#include "kit/View.h"

#include "resources/Resources.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace kit;

namespace {

// Shared by the page and by the probe on the buy button, so a change here moves the drawn and the
// expected colour together.
const QColor kBlue(0, 122, 255);
const QColor kCard(242, 242, 247);

// A small store-like page: icon, name, subtitle, buy button, separator, a
// clamped description and a floating tab bar with a shadow.
View samplePage()
{
    const auto stars = hstack(2, {symbol(QStringLiteral("star.fill")), symbol(QStringLiteral("star.fill")),
                                  symbol(QStringLiteral("star.leadinghalf.filled")), symbol(QStringLiteral("star"))})
                           .font(Font::system(12))
                           .foreground(kBlue);
    // The text column is held to the icon's 118 points, so its inner spacer takes up the slack and
    // pushes the buy button to the bottom edge. The test relies on this: a banner of 118 plus a
    // column of 118 puts the button's bottom at 236.
    const View hero =
        hstack(VAlign::Top, 16,
               {
                   fill(Shape::roundedRectangle(26, CornerStyle::Continuous),
                        Fill::linear({{0, QColor(255, 149, 0)}, {1, QColor(255, 59, 48)}}, UnitPoint::top(), UnitPoint::bottom()))
                       .frame(118, 118)
                       .tag(QStringLiteral("icon")),
                   vstack(HAlign::Leading, 0,
                          {
                              text(QStringLiteral("Vitrolan Fotoalbum"))
                                  .font(Font::system(23, Weight::Medium))
                                  .lineLimit(3)
                                  .fixedSize(Axis::Vertical)
                                  .tag(QStringLiteral("name")),
                              text(QStringLiteral("Bilder ordnen"))
                                  .font(Font::system(15))
                                  .foreground(rgb(60, 60, 67, 0.6))
                                  .lineLimit(2),
                              spacer(),
                              text(QStringLiteral("Laden"))
                                  .font(Font::system(15, Weight::Semibold))
                                  .foreground(QColor(Qt::white))
                                  .padding(Edge::Horizontal, 20)
                                  .frame(FlexFrame{.minWidth = 74, .minHeight = 32})
                                  .background(fill(Shape::capsule(CornerStyle::Continuous), kBlue))
                                  .tag(QStringLiteral("buy")),
                          })
                       .frame(std::nullopt, 118, Alignment::topLeading()),
                   spacer(),
               })
            .padding(Edge::Horizontal, 20);
    const View description =
        text(QStringLiteral(
                 "Ordnet Fotos nach Orten und Tagen, zeigt sie auf einer Karte und teilt ganze Alben mit einem Fingertipp. "
                 "Alles bleibt auf dem Gerät."))
            .font(Font::system(15))
            .lineSpacing(0.15 * 15)
            .lineLimit(3)
            .padding(Edge::Horizontal, 20)
            .tag(QStringLiteral("description"));
    std::vector<View> tabs;
    const char *const names[] = {"doc.text.image.fill", "gamecontroller.fill", "square.stack.3d.up.fill",
                                 "arcade.stick.console.fill", "magnifyingglass"};
    // Each tab may grow without limit, so the five share the bar's width equally: 351 / 5 = 70.2
    // points. Only the last one gets the blue foreground and the capsule, which is inset by 4
    // points from the tab's frame.
    for (int i = 0; i < 5; ++i)
        tabs.push_back(
            vstack(3, {symbol(QString::fromLatin1(names[i])).font(Font::system(22, Weight::Medium)),
                       text(QStringLiteral("Tab")).font(Font::system(10, Weight::Semibold))})
                .foreground(i == 4 ? kBlue : QColor(Qt::black))
                .frame(FlexFrame{.maxWidth = infinity, .maxHeight = infinity})
                .background(when(i == 4, fill(Shape::capsule(CornerStyle::Continuous), rgb(118, 118, 128, 0.12)).padding(4)))
                .tag(QStringLiteral("tab%1").arg(i)));
    // The tag comes before the bottom padding, so the frame reported for it is the bar alone, 351
    // x 62, without the 21 points that lift it off the page's lower edge.
    const View tabBar =
        hstack(0, tabs)
            .frame(393 - 42, 62)
            .background(
                fill(Shape::capsule(CornerStyle::Continuous), rgb(250, 250, 252, 0.88)).shadow(rgb(0, 0, 0, 0.12), 16, 0, 6))
            .tag(QStringLiteral("tabbar"))
            .padding(Edge::Bottom, 21);
    const View content =
        vstack(HAlign::Leading, 0,
               {
                   color(QColor(255, 149, 0)).frame(393, 118).tag(QStringLiteral("banner")),
                   hero.tag(QStringLiteral("hero")),
                   color(rgb(60, 60, 67, 0.29)).frame(std::nullopt, 0.5).padding(Edge::Leading, 20).padding(Edge::Top, 17),
                   stars.padding(20),
                   description,
                   spacer(),
               })
            .frame(393, 852, Alignment::top());
    // Order is depth: the white page lies underneath, the content over it, and the tab bar last,
    // so that it floats above both.
    return zstack(Alignment::bottom(), {color(QColor(Qt::white)), content, tabBar});
}

// Takes a position in points and truncates to the pixel that holds it: (79, 177) at scale 3 reads
// pixel (237, 531).
QColor sample(const QImage &image, double x, double y, double scale)
{
    return image.pixelColor(int(x * scale), int(y * scale));
}

// Compares channel by channel, with the tolerance itself still accepted. Alpha is ignored, which
// suits images rendered onto an opaque background.
bool close(const QColor &a, const QColor &b, int tolerance = 6)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

TEST(Render, SamplePageAtOneAndThreeTimes)
{
    // Has to succeed before the layout, because text is measured there and the frames depend on
    // it.
    ASSERT_TRUE(Resources::registerFonts());
    Host host(samplePage);
    host.layout(QSizeF(393, 852));
    const auto frames = host.frames();
    // The icon sits at the margin below the 118-point banner; five tabs of 70.2.
    EXPECT_EQ(frames.value(QStringLiteral("icon")), QRectF(20, 118, 118, 118));
    // Compared with a margin because 70.2 has no exact binary form.
    EXPECT_NEAR(frames.value(QStringLiteral("tab2")).width(), 70.2, 1e-9);
    EXPECT_EQ(frames.value(QStringLiteral("tabbar")), QRectF(21, 852 - 21 - 62, 351, 62));
    // The buy button sits at the bottom of the 118-point column, at least 74 x 32.
    const QRectF buy = frames.value(QStringLiteral("buy"));
    EXPECT_NEAR(buy.bottom(), 236, 1e-9);
    // Only a lower bound: the label's width plus 40 points of padding depends on the font and may
    // exceed the 74-point minimum.
    EXPECT_GE(buy.width(), 74);
    EXPECT_NEAR(buy.height(), 32, 1e-9);

    // Setting KIT_DUMP prints the laid-out tree for diagnosis; no check depends on it.
    if (qEnvironmentVariableIsSet("KIT_DUMP"))
        qDebug().noquote() << host.treeDump();
    const QImage one = renderHost(host, 1, Qt::white);
    const QImage three = renderHost(host, 3, Qt::white);
    // Fatal on a mismatch, since the probes below index pixels on the assumption that the images
    // have these sizes.
    ASSERT_EQ(one.size(), QSize(393, 852));
    ASSERT_EQ(three.size(), QSize(1179, 2556));
    // Written for looking at by eye; nothing below reads the files back.
    one.save(QStringLiteral("/tmp/kit_sample_1x.png"));
    three.save(QStringLiteral("/tmp/kit_sample_3x.png"));

    struct Probe {
        const char *what;
        QPointF point;
        QColor colour;
    };
    // Points are in page coordinates. The icon spans 118 to 236 vertically, so y = 177 is halfway
    // down its gradient: green (149 + 59) / 2 = 104, blue (0 + 48) / 2 = 24. The button probe
    // stays 4 points from the left edge, clear of the label, which starts at least 20 points in.
    // The tab probe at 8 points lies just inside the capsule's 4-point inset.
    const std::vector<Probe> probes = {
        {"banner", {200, 60}, QColor(255, 149, 0)},
        {"icon centre (gradient midway)", {79, 177}, QColor(255, 104, 24)},
        {"icon corner cut by the continuous corner", {21, 119}, QColor(Qt::white)},
        {"buy button fill", {buy.left() + 4, buy.center().y()}, kBlue},
        {"page background", {380, 300}, QColor(Qt::white)},
        {"selected tab capsule",
         {frames.value(QStringLiteral("tab4")).left() + 8, frames.value(QStringLiteral("tab4")).center().y()},
         QColor(239, 239, 241)},
    };
    for (const Probe &p : probes) {
        for (double scale : {1.0, 3.0}) {
            const QColor got = sample(scale == 1 ? one : three, p.point.x(), p.point.y(), scale);
            EXPECT_TRUE(close(got, p.colour, 10)) << p.what << " at " << scale << "x: " << got.name().toStdString()
                                                  << " expected " << p.colour.name().toStdString();
        }
    }
}

TEST(Render, TallImagesArePaintedInBands)
{
    // A 7,000-point page at 3x is 21,000 pixels; 12,000 points are 36,000 pixels,
    // beyond QPainter's 32,767-pixel coordinate limit.
    for (double height : {7000.0, 12000.0}) {
        // The colour changes 100 points above the end, so a band painted at the wrong offset shows
        // up as the wrong colour near that edge.
        const View page =
            vstack(0, {color(QColor(255, 0, 0)).frame(100, height - 100), color(QColor(0, 0, 255)).frame(100, 100)});
        const QImage image = renderView(page, Proposal::of(100, height), 3, Environment(), Qt::white);
        ASSERT_EQ(image.height(), int(height * 3));
        EXPECT_EQ(image.pixelColor(150, 30), QColor(255, 0, 0)) << height;
        // Fifty points either side of the colour change. For 12,000 points these are rows 35,550
        // and 35,850, both past the coordinate limit; for 7,000 they are rows 20,550 and 20,850,
        // within it.
        EXPECT_EQ(image.pixelColor(150, int((height - 150) * 3)), QColor(255, 0, 0)) << height;
        EXPECT_EQ(image.pixelColor(150, int((height - 50) * 3)), QColor(0, 0, 255)) << height;
        // The very last row, which would stay white if the final band were left out or cut short.
        EXPECT_EQ(image.pixelColor(150, int(height * 3) - 1), QColor(0, 0, 255)) << height;
    }
}

TEST(Render, FullLengthRenderTakesTheContentHeight)
{
    // Unspecified height: the page is as tall as its content.
    const View page = vstack(0, {color(Qt::red).frame(std::nullopt, 300), color(Qt::blue).frame(std::nullopt, 200)});
    // The width is fixed at 440 points and the height comes from the content: 300 + 200 = 500
    // points, so scale 2 gives 880 x 1000 pixels.
    const QImage image =
        renderView(page, Proposal{ProposedLength::definite(440), ProposedLength::unspecified()}, 2, Environment(), Qt::white);
    EXPECT_EQ(image.size(), QSize(880, 1000));
}

TEST(Render, EquivalentTreesRenderTheSame)
{
    // Padding then background, and a ZStack of the same fill and padded content, draw identical pixels.
    const View a = color(Qt::red).frame(20, 20).padding(10).background(QColor(Qt::blue));
    // Both trees measure 40 x 40: 20 plus 10 of padding on each side in the first, the blue square
    // in the second, where centring leaves the same 10-point border. The comparison is exact, so
    // even one differing pixel fails.
    const View b = zstack({color(Qt::blue).frame(40, 40), color(Qt::red).frame(20, 20)});
    const QImage ia = renderView(a, Proposal::unspecified(), 2, Environment(), Qt::white);
    const QImage ib = renderView(b, Proposal::unspecified(), 2, Environment(), Qt::white);
    EXPECT_EQ(ia, ib);
}

TEST(Render, ShapesEffectsAndClipping)
{
    struct Case {
        const char *what;
        View view;
        QPointF point;
        QColor expected;
    };
    // Each point is chosen so that the effect decides its colour. The clip covers 25 to 75,
    // leaving (10, 10) outside. The stroke's edge is at 10 and reaches out to 5, so 8 is inked.
    // Black blended once at half opacity gives 128, while blending both layers separately would
    // give about 64. The shadow's lower edge moves from 80 to 90, where the blur is at half
    // strength. The turned bar covers x 40 to 60 over the full height; unturned, it would miss y =
    // 10.
    const std::vector<Case> cases = {
        {"clipped child stays inside",
         color(Qt::red).frame(100, 100).frame(50, 50).clipped().frame(100, 100),
         {10, 10},
         Qt::white},
        {"unclipped child overflows", color(Qt::red).frame(100, 100).frame(50, 50).frame(100, 100), {10, 10}, Qt::red},
        {"circle clip cuts the corner", color(Qt::red).frame(100, 100).clipShape(Shape::circle()), {5, 5}, Qt::white},
        {"group opacity blends once",
         zstack({color(Qt::black), color(Qt::black).padding(10)}).frame(100, 100).opacity(0.5),
         {50, 50},
         QColor(128, 128, 128)},
        {"centred stroke reaches outside the shape",
         stroke(Shape::rectangle(), Qt::red, 10).frame(80, 80).frame(100, 100),
         {8, 50},
         Qt::red},
        {"alpha mask keeps pixels under the mask",
         color(Qt::red).frame(100, 100).mask(color(Qt::black).frame(50, 100), Alignment::leading()),
         {75, 50},
         Qt::white},
        {"shadow darkens below",
         color(Qt::white).frame(60, 60).shadow(QColor(0, 0, 0), 4, 0, 10).frame(100, 100),
         {50, 90},
         QColor(128, 128, 128)}, // the blurred edge: half way
        {"rotation turns pixels", color(Qt::red).frame(100, 20).rotation(90).frame(100, 100), {50, 10}, Qt::red},
    };
    for (const Case &c : cases) {
        const QImage image = renderView(c.view, Proposal::unspecified(), 1, Environment(), Qt::white);
        // At scale 1 a point's coordinates are also its pixel's.
        const QColor got = image.pixelColor(c.point.toPoint());
        // The wide tolerance absorbs blur and antialiasing, yet still separates 128 from the 64 of
        // opacity applied twice.
        EXPECT_TRUE(close(got, c.expected, 40)) << c.what << ": " << got.name().toStdString();
    }
}

// A shadow spreads beyond its node's frame on all four sides, as far as the
// blur reaches, into whatever the node stands in.
TEST(Render, ShadowSpreadsBeyondTheNodeOnEverySide)
{
    // A 60-point square in the middle of 140 points, sigma 4 and no offset.
    const View view = color(Qt::white).frame(60, 60).shadow(QColor(0, 0, 0), 8).frame(140, 140);
    const QImage image = renderView(view, Proposal::unspecified(), 1, Environment(), Qt::white);
    // The square covers 40 to 100 on both axes. Pixel 38 has its centre at 38.5 and pixel 101 at
    // 101.5, each 1.5 points outside.
    const struct {
        const char *side;
        QPoint near, far; // pixels whose centres lie 1.5 and 13.5 points beyond the frame
    } sides[] = {
        {"left", {38, 70}, {26, 70}},
        {"right", {101, 70}, {113, 70}},
        {"above", {70, 38}, {70, 26}},
        {"below", {70, 101}, {70, 113}},
    };
    for (const auto &s : sides) {
        // The Gaussian's tail 1.5 points out (sigma 4): about 35 % black over white.
        EXPECT_TRUE(close(image.pixelColor(s.near), QColor(165, 165, 165), 20)) << s.side;
        // 13.5 points are more than three sigma, where the tail is far below one colour step, so
        // the tolerance can be tight.
        EXPECT_TRUE(close(image.pixelColor(s.far), Qt::white, 3)) << s.side;
    }
}

// A gradient foreground was resolved over the symbol's frame in page
// coordinates but drawn with the painter moved to the glyph, so a symbol
// away from the origin showed only the gradient's first colour.
TEST(Render, GradientSymbolAtAnOffsetShowsBothEnds)
{
    const QColor red(255, 0, 0), blue(0, 0, 255);
    const View symbolView = symbol(QStringLiteral("checkmark.circle.fill"))
                                .font(Font::system(40))
                                .foreground(Fill::linear({{0, red}, {1, blue}}, UnitPoint::leading(), UnitPoint::trailing()))
                                .padding(Insets{30, 60, 10, 10});
    // At scale 2 the 60-point leading inset becomes 120 pixels, the offset checked below.
    const QImage image = renderView(symbolView, Proposal::unspecified(), 2, Environment(), Qt::white);
    ASSERT_FALSE(image.isNull());
    // The widest inked row of the disc: its first and last coloured pixels.
    int y = 0, first = -1, last = -1;
    for (int row = 0; row < image.height(); ++row) {
        int a = -1, b = -1;
        for (int x = 0; x < image.width(); ++x) {
            // White has no saturation and the red-to-blue mixes are fully saturated, so this keeps
            // the glyph's ink and drops its pale antialiased rim. Gaps inside the glyph do not
            // matter, because only the outermost hits of a row are kept.
            if (image.pixelColor(x, row).saturation() > 200) {
                a = a < 0 ? x : a;
                b = x;
            }
        }
        // Strictly wider, so the first of several equally wide rows wins. Rows without ink leave a
        // at -1 and are skipped.
        if (a >= 0 && b - a > last - first)
            y = row, first = a, last = b;
    }
    // Also fails when no ink was found, as first is then still -1. The 4 pixels allow for ink
    // starting slightly before the inset.
    ASSERT_GT(first, 2 * 60 - 4) << "the symbol is not at its offset";
    ASSERT_GT(last - first, 40) << "no symbol drawn";
    // Four pixels in from each end avoids the blended edge; the width check above keeps both
    // samples inside the run and well apart.
    const QColor leading = image.pixelColor(first + 4, y), trailing = image.pixelColor(last - 4, y);
    // Red falls as blue rises along the gradient, so twice as much red means the sample lies in
    // the first third, and the reverse below means the last third.
    EXPECT_GT(leading.red(), 2 * leading.blue()) << "leading end " << leading.name().toStdString();
    EXPECT_GT(trailing.blue(), 2 * trailing.red()) << "trailing end " << trailing.name().toStdString();
}
