/*
 * Checks the pure geometry behind the device drawings, mostly without rendering: outer sizes,
 * chrome layout, nine-slice pieces, fallback and Duo bodies, sensor shapes and the choice of
 * screen mask. The expected numbers are written out by hand, in points, so that they do not repeat
 * the formulas under test. Sizes build up from the inside: the screen gets a bezel and becomes the
 * body, the body gets padding and becomes the canvas, and a quarter turn swaps the canvas sides to
 * give the outer size.
 */
#include "DeviceDrawingFixture.h"

#include "devices/DeviceMetrics.h"
#include "frames/ChromeLayout.h"
#include "frames/DuoOpenFrame.h"
#include "frames/FallbackFrame.h"
#include "frames/NineSlice.h"
#include "frames/ScreenMask.h"
#include "frames/SensorShape.h"

#include <gtest/gtest.h>

using namespace drawing;
using O = DeviceOrientation;

namespace {

// Chrome of 18 on every side; padding left 20, top 10, right 4: a canvas 500
// wide whose body (476 x 992 around a 440 x 956 screen) starts at (20, 10).
ChromeSpec paddedChrome()
{
    ChromeSpec chrome;
    chrome.bezel = EdgeInsetsF::uniform(18);
    // The insets run top, left, bottom, right, so the canvas is 20 + 476 + 4 = 500 wide and 10 +
    // 992 + 0 = 1002 high.
    chrome.devicePadding = EdgeInsetsF{10, 20, 0, 4};
    return chrome;
}

AppleDevice withChrome(const DeviceModel &m, const ChromeSpec &chrome)
{
    // The model's fallback bezel stays in the device, so a test can tell which of the two bezels
    // was used.
    AppleDevice d = AppleDevice::fromFallback(m);
    d.chrome = chrome;
    return d;
}

} // namespace

TEST(DeviceMetrics, OuterSizeForEveryHullAndOrientation)
{
    // These are 117.8 and 164.6 times the Duo's points per millimetre, hence the long fractions.
    const double duoW = 701.0500625782228, duoH = 979.5657071339173;
    ChromeSpec tight;
    tight.bezel = EdgeInsetsF::uniform(18);
    // This fallback bezel differs from the chrome's 18 on purpose: if it were used by mistake, the
    // canvas would be 464 x 1016 instead of 476 x 992.
    const DeviceModel phone = islandPhone(EdgeInsetsF{30, 12, 30, 12});
    // The screen is 810 x 1080 points. Adding 47 on the left and right and 83 above and below
    // gives the 904 x 1246 canvas expected further down.
    const DeviceModel pad = model(QStringLiteral("pad"), DeviceFamily::iPad, {1620, 2160}, 2, EdgeInsetsF{83, 47, 83, 47});
    struct Case {
        const char *name;
        DeviceConfiguration config;
        AppleDevice device;
        bool bezel;
        QSizeF portrait; // the upright canvas P
        QSizeF outer;    // O
        double degrees;
    };
    // Turning left is -90 degrees and turning right is 90, and both swap the outer size but not
    // the portrait canvas. The Mac keeps 0 degrees and its 1280 x 800 in any orientation. With the
    // hull off, the canvas shrinks to the bare screen, even when the device has chrome. Folded,
    // the Duo adds 26 + 22 to 466 and 14 + 14 to 678, which gives 514 x 706.
    const QList<Case> cases{
        {"chrome, no padding", {phone, O::portrait}, withChrome(phone, tight), true, {476, 992}, {476, 992}, 0},
        {"chrome, padding", {phone, O::portrait}, withChrome(phone, paddedChrome()), true, {500, 1002}, {500, 1002}, 0},
        {"chrome, left", {phone, O::landscapeLeft}, withChrome(phone, tight), true, {476, 992}, {992, 476}, -90},
        {"chrome, right", {phone, O::landscapeRight}, withChrome(phone, tight), true, {476, 992}, {992, 476}, 90},
        {"chrome, hull off", {phone, O::portrait}, withChrome(phone, tight), false, {440, 956}, {440, 956}, 0},
        {"fallback bezel", {pad, O::portrait}, AppleDevice::fromFallback(pad), true, {904, 1246}, {904, 1246}, 0},
        {"fallback, left", {pad, O::landscapeLeft}, AppleDevice::fromFallback(pad), true, {904, 1246}, {1246, 904}, -90},
        {"bare screen", {phone, O::portrait}, AppleDevice::fromFallback(phone), false, {440, 956}, {440, 956}, 0},
        {"bare, right", {phone, O::landscapeRight}, AppleDevice::fromFallback(phone), false, {440, 956}, {956, 440}, 90},
        {"duo open", {duo(), O::portrait, true}, AppleDevice::fromFallback(duo()), true, {duoW, duoH}, {duoW, duoH}, 0},
        {"duo open, left",
         {duo(), O::landscapeLeft, true},
         AppleDevice::fromFallback(duo()),
         true,
         {duoW, duoH},
         {duoH, duoW},
         -90},
        {"duo open, bare", {duo(), O::portrait, true}, AppleDevice::fromFallback(duo()), false, {669, 951}, {669, 951}, 0},
        {"duo open, bare left",
         {duo(), O::landscapeLeft, true},
         AppleDevice::fromFallback(duo()),
         false,
         {669, 951},
         {951, 669},
         -90},
        // Folded, the Duo is a phone with its fallback bezel around 466 x 678.
        {"duo folded", {duo(), O::portrait, false}, AppleDevice::fromFallback(duo()), true, {514, 706}, {514, 706}, 0},
        {"mac", {mac(), O::portrait}, AppleDevice::fromFallback(mac()), true, {1280, 800}, {1280, 800}, 0},
        {"mac, never turned", {mac(), O::landscapeLeft}, AppleDevice::fromFallback(mac()), true, {1280, 800}, {1280, 800}, 0},
        {"mac, bare right", {mac(), O::landscapeRight}, AppleDevice::fromFallback(mac()), false, {1280, 800}, {1280, 800}, 0},
    };
    for (const Case &c : cases) {
        EXPECT_TRUE(near(DeviceMetrics::portraitCanvas(c.config, c.device, c.bezel), c.portrait)) << c.name;
        EXPECT_TRUE(near(DeviceMetrics::outerSize(c.config, c.device, c.bezel), c.outer)) << c.name;
        // The angle depends on the configuration alone, so the hull and the chrome do not enter
        // into it.
        EXPECT_EQ(DeviceMetrics::rotationDegrees(c.config), c.degrees) << c.name;
    }
}

TEST(DeviceMetrics, PortraitScreenIsNeverSwappedAndSurvivesABrokenScale)
{
    const DeviceModel phone = islandPhone();
    // The landscape orientation must not leak into the size, because the upright screen is what
    // gets turned later.
    EXPECT_EQ(DeviceMetrics::portraitScreen({phone, O::landscapeLeft}, AppleDevice::fromFallback(phone)), QSizeF(440, 956));
    EXPECT_EQ(DeviceMetrics::portraitScreen({duo(), O::landscapeRight, true}, AppleDevice::fromFallback(duo())),
              QSizeF(669, 951));
    AppleDevice broken = AppleDevice::fromFallback(phone);
    // A scale of 0 would make the division infinite. The pixel size is then taken as points, as if
    // the scale were 1.
    broken.scale = 0;
    EXPECT_EQ(DeviceMetrics::portraitScreen({phone, O::portrait}, broken), QSizeF(1320, 2868));
}

TEST(ChromeLayout, BodyCanvasScreenAndComposite)
{
    ChromeSpec chrome;
    chrome.bezel = EdgeInsetsF::uniform(18);
    const ChromeLayout tight = ChromeLayout::make(chrome, {440, 956});
    // The screen plus 18 on both sides: 440 + 36 = 476 and 956 + 36 = 992. Without padding the
    // body fills the canvas.
    EXPECT_EQ(tight.canvas, QSizeF(476, 992));
    EXPECT_EQ(tight.body, QRectF(0, 0, 476, 992));
    EXPECT_EQ(tight.screen, QRectF(18, 18, 440, 956));
    EXPECT_FALSE(tight.composite); // none given

    const ChromeLayout padded = ChromeLayout::make(paddedChrome(), {440, 956});
    EXPECT_EQ(padded.canvas, QSizeF(500, 1002));
    EXPECT_EQ(padded.body, QRectF(20, 10, 476, 992));
    // The screen is offset by the padding and the bezel together: 20 + 18 = 38 and 10 + 18 = 28.
    EXPECT_EQ(padded.screen, QRectF(38, 28, 440, 956));

    struct Case {
        QSizeF composite;
        bool drawn;
    };
    // A composite is used if both sides are less than one point away from the body. A difference
    // of 0.99 passes and exactly 1 does not. An image of half the size is refused too, rather than
    // stretched over the body.
    const QList<Case> cases{
        {{476.6, 991.5}, true},   {{477, 992}, false}, {{476, 993}, false},
        {{475.01, 992.99}, true}, {{475, 992}, false}, {{238, 496}, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ChromeLayout::compositeFits(solid(c.composite, Qt::red), {476, 992}), c.drawn)
            << c.composite.width() << " x " << c.composite.height();
    }
    EXPECT_FALSE(ChromeLayout::compositeFits(std::nullopt, {476, 992}));
}

TEST(ChromeLayout, ButtonsByAnchorAndAlignment)
{
    // Body 476 x 992 at (20, 10) on a canvas 500 wide.
    const QSizeF body(476, 992);
    // The canvas is 4 wider than origin plus body because of the right padding, so the cases can
    // tell whether a button hangs on the canvas edge or on the body edge.
    const QPointF origin(20, 10);
    const QSizeF canvas(500, 1002);
    struct Case {
        const char *name;
        ChromeSpec::Input input;
        QPointF expected;
    };
    // Side buttons take y from the body's top, 10 + 300 = 310. On the right, x is 500 - 6 - 2 =
    // 492, counted from the canvas edge, while on the left x is the plain offset. Top and bottom
    // buttons align along the body: centred gives 20 + (476 - 80) / 2 = 218, trailing gives 20 +
    // 476 - 80 - 5 = 411. A top button's y is the offset from the canvas top, and a bottom button
    // starts at 10 + 992 - 2 = 1000.
    const QList<Case> cases{
        {"right from the canvas edge", input("right", "leading", {-2, 300}, {6, 100}), {492, 310}},
        {"left ignores the padding", input("left", "leading", {3, 200}, {6, 100}), {3, 210}},
        {"default anchor is left", ChromeSpec::Input{.offset = {3, 200}, .image = solid({6, 100}, Qt::gray)}, {3, 210}},
        {"unknown anchor like left", input("side", "center", {3, 200}, {6, 100}), {3, 210}},
        {"top centre", input("top", "center", {0, 4}, {80, 6}), {218, 4}},
        {"top trailing", input("top", "trailing", {-5, 4}, {80, 6}), {411, 4}},
        {"top leading", input("top", "leading", {30, 4}, {80, 6}), {50, 4}},
        {"unknown align like leading", input("top", "middle", {30, 4}, {80, 6}), {50, 4}},
        {"bottom from the body's bottom", input("bottom", "leading", {0, -2}, {80, 6}), {20, 1000}},
        {"bottom centre", input("bottom", "center", {10, -2}, {80, 6}), {228, 1000}},
        {"texts compare exactly", input("Right", "leading", {-2, 300}, {6, 100}), {-2, 310}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ChromeLayout::buttonOrigin(c.input, body, origin, canvas), c.expected) << c.name;

    // The full layout keeps the inputs' order and their own sizes.
    ChromeSpec chrome = paddedChrome();
    // The right button comes first and is the one on top, so a layout that sorted by side or by
    // layer would fail the index checks below.
    chrome.inputs = {input("right", "leading", {-2, 300}, {6, 100}, true), input("left", "leading", {3, 200}, {6, 100})};
    const ChromeLayout layout = ChromeLayout::make(chrome, {440, 956});
    // Guards the indexing that follows.
    ASSERT_EQ(layout.buttons.size(), 2);
    EXPECT_EQ(layout.buttons[0].frame, QRectF(492, 310, 6, 100));
    EXPECT_TRUE(layout.buttons[0].onTop);
    EXPECT_EQ(layout.buttons[1].frame, QRectF(3, 210, 6, 100));
    EXPECT_FALSE(layout.buttons[1].onTop);
}

TEST(NineSlice, PiecesStretchAlongTheirEdges)
{
    using P = NineSlice::Piece;
    auto layoutOf = [](QMap<QString, DeviceImage> pieces, QSizeF size) { return NineSlice{pieces, size}.layout(); };
    // A thickness equal to the corner size gives round numbers: 500 - 2 * 60 = 380 for the top
    // edge and 1000 - 2 * 60 = 880 for the left one.
    const QMap<QString, DeviceImage> all = pieces(60, 60);
    QMap<QString, DeviceImage> noTopLeft = all;
    noTopLeft.remove(QStringLiteral("topLeft"));
    QMap<QString, DeviceImage> onlyEdges = all;
    for (const char *corner : {"topLeft", "topRight", "bottomLeft", "bottomRight"})
        onlyEdges.remove(QString::fromLatin1(corner));
    struct Case {
        const char *name;
        QMap<QString, DeviceImage> pieces;
        QSizeF size;
        QList<P> expected;
    };
    // The order is part of the expectation: edges come before corners, which is not the sorted
    // order of the map's keys. An edge makes room only for corners that are present. Without
    // topLeft, the top edge starts at 0 and is 500 - 60 = 440 wide, and the left edge also starts
    // at 0 and is 940 high. The remaining two edges keep their places.
    const QList<Case> cases{
        {"all eight",
         all,
         {500, 1000},
         {{"top", {60, 0, 380, 60}},
          {"bottom", {60, 940, 380, 60}},
          {"left", {0, 60, 60, 880}},
          {"right", {440, 60, 60, 880}},
          {"topLeft", {0, 0, 60, 60}},
          {"topRight", {440, 0, 60, 60}},
          {"bottomLeft", {0, 940, 60, 60}},
          {"bottomRight", {440, 940, 60, 60}}}},
        {"without topLeft the edges reach the corner",
         noTopLeft,
         {500, 1000},
         {{"top", {0, 0, 440, 60}},
          {"bottom", {60, 940, 380, 60}},
          {"left", {0, 0, 60, 940}},
          {"right", {440, 60, 60, 880}},
          {"topRight", {440, 0, 60, 60}},
          {"bottomLeft", {0, 940, 60, 60}},
          {"bottomRight", {440, 940, 60, 60}}}},
        {"edges alone span the sides",
         onlyEdges,
         {500, 1000},
         {{"top", {0, 0, 500, 60}}, {"bottom", {0, 940, 500, 60}}, {"left", {0, 0, 60, 1000}}, {"right", {440, 0, 60, 1000}}}},
        // 120 wide: the top and bottom edges would get 0 and are left out.
        {"an edge with no room is left out",
         all,
         {120, 1000},
         {{"left", {0, 60, 60, 880}},
          {"right", {60, 60, 60, 880}},
          {"topLeft", {0, 0, 60, 60}},
          {"topRight", {60, 0, 60, 60}},
          {"bottomLeft", {0, 940, 60, 60}},
          {"bottomRight", {60, 940, 60, 60}}}},
        {"no pieces, no housing", {}, {500, 1000}, {}},
    };
    for (const Case &c : cases) {
        const QList<P> got = layoutOf(c.pieces, c.size);
        EXPECT_EQ(got.size(), c.expected.size()) << c.name;
        // The shorter list sets the bound, so a wrong count is reported above without an index
        // running past the end.
        for (int i = 0; i < std::min(got.size(), c.expected.size()); ++i) {
            EXPECT_EQ(got[i].name, c.expected[i].name) << c.name << " #" << i;
            EXPECT_TRUE(near(got[i].frame, c.expected[i].frame))
                << c.name << " " << got[i].name.toStdString() << " " << text(got[i].frame);
        }
    }
}

TEST(DeviceHulls, FallbackAndDuoBodyGeometry)
{
    const DeviceModel pad = model(QStringLiteral("pad"), DeviceFamily::iPad, {1620, 2160}, 2, EdgeInsetsF{83, 47, 83, 47});
    // The frame is given the screen size directly, so its content can be an empty view.
    const FallbackFrame fallback{{pad, O::portrait}, {810, 1080}, kit::empty()};
    EXPECT_EQ(fallback.canvas(), QSizeF(904, 1246));
    // The screen starts at the left and top insets, which differ here (47 and 83), so swapped
    // insets would show.
    EXPECT_EQ(fallback.screenFrame(), QRectF(47, 83, 810, 1080));

    EXPECT_DOUBLE_EQ(DeviceMetrics::kDuoPointsPerMillimetre, 5.951188986232791);
    EXPECT_TRUE(near(DuoOpenFrame::canvas(), {701.0500625782228, 979.5657071339173}));
    // The radii are 11 and 10.4 millimetres. They differ by exactly the body's rim of 0.6
    // millimetres, which keeps the outer and inner curves concentric.
    EXPECT_NEAR(DuoOpenFrame::bodyRadius(), 65.4630788485607, 1e-9);
    EXPECT_NEAR(DuoOpenFrame::panelRadius(), 61.892365456821025, 1e-9);
    // The rim in points: 0.6 times the points per millimetre. It is taken off on both sides, hence
    // twice for the panel's width and height.
    const double edge = 3.5707133917396745;
    EXPECT_TRUE(near(DuoOpenFrame::panelFrame(), {edge, edge, 701.0500625782228 - 2 * edge, 979.5657071339173 - 2 * edge}, 1e-9));
    // The 669 x 951 screen is centred in the body: (701.05 - 669) / 2 = 16.025 and (979.566 - 951)
    // / 2 = 14.283.
    const QRectF screen = DuoOpenFrame::screenFrame();
    EXPECT_TRUE(near(screen, {16.025031289111382, 14.282853566958636, 669, 951}, 1e-9)) << text(screen);
    // The panel shows as a border of 12.45 beside and 10.71 above and below the screen.
    EXPECT_NEAR(screen.left() - edge, 12.454317897371709, 1e-9);
    EXPECT_NEAR(screen.top() - edge, 10.712140175218963, 1e-9);
}

TEST(SensorShape, IslandAlwaysNotchOnlyWithoutMask)
{
    struct Case {
        SensorHousing sensor;
        bool hasMask;
        std::optional<QRectF> frame; // on a screen 440 wide
    };
    // Both shapes are centred on the width: (440 - 126) / 2 = 157 for the island and (440 - 162) /
    // 2 = 139 for the notch. The island hangs 11 below the top edge, while the notch touches it. A
    // mask removes the notch only.
    const QList<Case> cases{
        {SensorHousing::dynamicIsland, false, QRectF(157, 11, 126, 37.33)},
        {SensorHousing::dynamicIsland, true, QRectF(157, 11, 126, 37.33)},
        {SensorHousing::notch, false, QRectF(139, 0, 162, 33)},
        {SensorHousing::notch, true, std::nullopt},
        {SensorHousing::none, false, std::nullopt},
        {SensorHousing::none, true, std::nullopt},
    };
    for (const Case &c : cases) {
        const SensorShape shape{c.sensor, c.hasMask};
        EXPECT_EQ(shape.frame(440), c.frame) << int(c.sensor) << c.hasMask;
        // The drawn view matches the geometry, at the top centre of a screen.
        const auto tags = frames(kit::zstack(kit::Alignment::top(), {kit::color(Qt::white), shape.body()}).frame(440, 956));
        // The tag must be missing when there is no frame, so a housing that is drawn without
        // geometry fails as well.
        EXPECT_EQ(tags.contains(QStringLiteral("sensor")), c.frame.has_value());
        // A missing tag has already been reported, so comparing an empty rectangle would only add
        // noise.
        if (c.frame && tags.contains(QStringLiteral("sensor"))) {
            EXPECT_TRUE(near(tags.value(QStringLiteral("sensor")), *c.frame)) << text(tags.value(QStringLiteral("sensor")));
        }
    }
}

TEST(ScreenMask, FirstMatchingRuleDecides)
{
    using K = ScreenMask::Kind;
    // The two masks differ in size, so the size of the chosen image tells which one was taken.
    const DeviceImage primary = solid({440, 956}, Qt::black);
    const DeviceImage secondary = solid({669, 951}, Qt::black);
    // Sets the three inputs of the choice and leaves the rest at the fallback values. The radius
    // replaces the model's own, so a case can ask for square corners with 0.
    auto device = [](const DeviceModel &m, std::optional<DeviceImage> mask, std::optional<DeviceImage> second, double radius) {
        AppleDevice d = AppleDevice::fromFallback(m);
        d.mask = mask;
        d.secondaryMask = second;
        d.cornerRadius = radius;
        return d;
    };
    struct Case {
        const char *name;
        DeviceConfiguration config;
        AppleDevice device;
        K kind;
        QSizeF imageSize; // for images
        double radius;    // for rounded rectangles
    };
    const DeviceModel phone = islandPhone();
    // The open Duo looks at the second mask only. Without one it uses its own radius of 8.6
    // millimetres, 51.18 points, and ignores both the first mask and the device's 59. Folded, it
    // follows the phone rules with the first mask and 59. The Mac stays a plain rectangle although
    // a mask and a radius of 10 are supplied. For phones a mask image comes before the radius, and
    // a radius of 0 gives a rectangle.
    const QList<Case> cases{
        {"duo open, second mask", {duo(), O::portrait, true}, device(duo(), primary, secondary, 59), K::image, {669, 951}, 0},
        {"duo open, no second mask",
         {duo(), O::landscapeLeft, true},
         device(duo(), primary, std::nullopt, 59),
         K::roundedRectangle,
         {},
         51.18022528160199},
        {"duo folded takes its own mask",
         {duo(), O::portrait, false},
         device(duo(), primary, secondary, 59),
         K::image,
         {440, 956},
         0},
        {"duo folded, radius",
         {duo(), O::portrait, false},
         device(duo(), std::nullopt, secondary, 59),
         K::roundedRectangle,
         {},
         59},
        {"mac is a full rectangle", {mac(), O::portrait}, device(mac(), primary, std::nullopt, 10), K::rectangle, {}, 0},
        {"mask image", {phone, O::portrait}, device(phone, primary, std::nullopt, 55), K::image, {440, 956}, 0},
        {"corner radius", {phone, O::landscapeRight}, device(phone, std::nullopt, std::nullopt, 55), K::roundedRectangle, {}, 55},
        {"square screen", {phone, O::portrait}, device(phone, std::nullopt, std::nullopt, 0), K::rectangle, {}, 0},
    };
    for (const Case &c : cases) {
        const ScreenMask::Choice choice = ScreenMask::choose(c.config, c.device);
        EXPECT_EQ(choice.kind, c.kind) << c.name;
        // The size matters for images and the radius for rounded rectangles, so the values in the
        // other rows are fillers.
        if (c.kind == K::image && choice.image) {
            EXPECT_EQ(choice.image->size, c.imageSize) << c.name;
        }
        if (c.kind == K::roundedRectangle) {
            EXPECT_DOUBLE_EQ(choice.radius, c.radius) << c.name;
        }
    }
}
