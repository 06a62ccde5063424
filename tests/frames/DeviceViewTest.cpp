/*
 * Tests the assembled device view from layout down to pixels. The geometry tests read the tagged
 * frames after a layout, and the drawing tests render the view and probe single points at scale 1
 * and 3. Content is plain white, or white with a red marker, so that bezel, island, crease and
 * buttons stand out by colour. Devices are built from fallback data with optional chrome; only the
 * test of the shared library forms lets the view find its device itself.
 */
#include "DeviceDrawingFixture.h"

#include "devices/DeviceCatalog.h"
#include "devices/DeviceMetrics.h"
#include "frames/DeviceView.h"
#include "frames/DuoOpenBody.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace drawing;
using O = DeviceOrientation;

namespace {

// The device tag has the outer size after turning, and the body tag is the upright hull inside it.
// The screen tag stays upright too, while the content tag has landscape sides when the device is
// turned.
const QString kDevice = QStringLiteral("device");
const QString kBody = QStringLiteral("deviceBody");
const QString kScreen = QStringLiteral("screen");
const QString kContent = QStringLiteral("content");

kit::View white()
{
    return kit::color(Qt::white);
}

// White with a red 100 x 100 square in the top-left corner: shows which way
// up the content ends.
kit::View marked()
{
    return kit::zstack(kit::Alignment::topLeading(), {kit::color(Qt::white), kit::color(Qt::red).frame(100, 100)});
}

// Chrome around 440 x 956: 18 on every side, padding left 20, top 10, right 4.
ChromeSpec chromeSpec(bool composite)
{
    ChromeSpec chrome;
    chrome.bezel = EdgeInsetsF::uniform(18);
    chrome.devicePadding = EdgeInsetsF{10, 20, 0, 4};
    // The pieces below are set in either case. When a composite is present and fits it replaces
    // them, so this flag switches between the two ways of drawing the housing.
    if (composite)
        chrome.composite = solid({476.6, 991.5}, QColor(10, 120, 200));
    chrome.pieces = pieces(60, 18);
    chrome.inputs = {
        input("right", "leading", {-2, 300}, {6, 100}, true, QColor(250, 130, 0)),
        // Reaches 2 points under the body's left edge, which covers it there.
        input("left", "leading", {16, 200}, {6, 100}, false, QColor(250, 130, 0)),
    };
    return chrome;
}

// Without chrome the device falls back to the drawn bezel, or to the Duo or Mac body.
AppleDevice deviceOf(const DeviceModel &m, std::optional<ChromeSpec> chrome = std::nullopt)
{
    AppleDevice d = AppleDevice::fromFallback(m);
    d.chrome = std::move(chrome);
    return d;
}

QColor pixel(const QImage &image, double x, double y, double scale)
{
    // Takes a place in points and cuts it down to the pixel that holds it: x = 9 at scale 3 reads
    // column 27.
    return image.pixelColor(int(x * scale), int(y * scale));
}

// Alpha is compared as well, so an unpainted pixel does not pass for black.
bool looksLike(QColor a, QColor b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

// An overload beside the fixture's text() for rectangles. The test bodies see both, because they
// stand outside this unnamed namespace.
std::string text(QColor c)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha()).toStdString();
}

// Writes renders for a look by eye when VITROLAN_DEVICE_PNG_DIR names a folder.
void keep(const QImage &image, const QString &name)
{
    // An unset variable reads as an empty string, and then nothing is written. The result of
    // saving is not checked, so the images have no influence on the tests.
    const QString folder = qEnvironmentVariable("VITROLAN_DEVICE_PNG_DIR");
    if (!folder.isEmpty())
        image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace

TEST(DeviceView, HullChoice)
{
    const QStringList hulls{QStringLiteral("housing"), QStringLiteral("fallbackBody"), QStringLiteral("duoBody"),
                            QStringLiteral("macWindow")};
    const DeviceModel phone = islandPhone();
    struct Case {
        const char *name;
        DeviceConfiguration config;
        AppleDevice device;
        bool bezel;
        QString hull; // empty: the bare screen
    };
    // The hull switch decides first: turned off, even a device with chrome shows the bare screen.
    // An open Duo uses its own body although chrome is given, and a folded one uses chrome if it
    // has some. Otherwise chrome comes before the fallback.
    const QList<Case> cases{
        {"hull off", {phone, O::portrait}, deviceOf(phone, chromeSpec(true)), false, {}},
        {"duo open, hull off", {duo(), O::portrait, true}, deviceOf(duo()), false, {}},
        {"duo open", {duo(), O::portrait, true}, deviceOf(duo(), chromeSpec(true)), true, "duoBody"},
        {"duo folded with chrome", {duo(), O::portrait, false}, deviceOf(duo(), chromeSpec(true)), true, "housing"},
        {"duo folded without chrome", {duo(), O::landscapeLeft, false}, deviceOf(duo()), true, "fallbackBody"},
        {"mac", {mac(), O::portrait}, deviceOf(mac()), true, "macWindow"},
        {"chrome", {phone, O::portrait}, deviceOf(phone, chromeSpec(false)), true, "housing"},
        {"fallback", {phone, O::landscapeRight}, deviceOf(phone), true, "fallbackBody"},
    };
    for (const Case &c : cases) {
        const auto tags = frames(DeviceView{c.config, c.bezel, white()}.body(c.device));
        // Looks at the four hull tags in turn, so a second hull drawn by mistake fails too. An
        // empty expected name matches none of them.
        for (const QString &hull : hulls)
            EXPECT_EQ(tags.contains(hull), hull == c.hull) << c.name << " " << hull.toStdString();
        EXPECT_TRUE(tags.contains(kScreen)) << c.name;
    }
}

TEST(DeviceView, FramesForEveryHullAndOrientation)
{
    const DeviceModel phone = islandPhone();
    // Same screen as the island phone, so the two differ only in the sensor housing.
    const DeviceModel notchPhone = model(QStringLiteral("phone-notch"), DeviceFamily::iPhone, {1320, 2868}, 3,
                                         EdgeInsetsF::uniform(18), SensorHousing::notch, 55, 70);
    const double duoX = 16.025031289111382, duoY = 14.282853566958636;
    const double duoW = 701.0500625782228, duoH = 979.5657071339173;
    // The crease is a band across the middle of the 951-high screen: 464.088 + 22.824 / 2 = 475.5,
    // which is half of 951.
    const double creaseTop = 464.088, creaseHeight = 22.824;
    struct Case {
        const char *name;
        DeviceConfiguration config;
        AppleDevice device;
        bool bezel;
        QMap<QString, QRectF> expected;
        QStringList absent;
    };
    // Tags hold layout frames, which a rotation does not change. In landscape the upright body is
    // therefore centred on the swapped outer size and sticks out: for 476 x 992 on 992 x 476, x is
    // (992 - 476) / 2 = 258 and y is -258. The content has swapped sides and shares the screen's
    // centre. In the chrome case turned right, the screen starts at (289, -223), so the content
    // starts at 289 + 220 - 478 = 31 and -223 + 478 - 220 = 35. Only the tags listed are compared.
    const QList<Case> cases{
        {"fallback, portrait",
         {phone, O::portrait},
         deviceOf(phone),
         true,
         {{kDevice, {0, 0, 476, 992}},
          {kBody, {0, 0, 476, 992}},
          {"fallbackBody", {0, 0, 476, 992}},
          {kScreen, {18, 18, 440, 956}},
          {kContent, {18, 18, 440, 956}},
          {"sensor", {175, 29, 126, 37.33}}},
         {"crease"}},
        // Turned, the upright 476 x 992 device is centred on the 992 x 476 outer
        // size; the content is laid out landscape and fills the screen's place.
        {"fallback, landscapeLeft",
         {phone, O::landscapeLeft},
         deviceOf(phone),
         true,
         {{kDevice, {0, 0, 992, 476}},
          {kBody, {258, -258, 476, 992}},
          {kScreen, {276, -240, 440, 956}},
          {kContent, {18, 18, 956, 440}}},
         {}},
        {"bare, landscapeRight",
         {phone, O::landscapeRight},
         deviceOf(phone),
         false,
         {{kDevice, {0, 0, 956, 440}},
          {kBody, {258, -258, 440, 956}},
          {kScreen, {258, -258, 440, 956}},
          {kContent, {0, 0, 956, 440}}},
         {"fallbackBody"}},
        {"bare notch",
         {notchPhone, O::portrait},
         deviceOf(notchPhone),
         false,
         {{kDevice, {0, 0, 440, 956}}, {kScreen, {0, 0, 440, 956}}, {"sensor", {139, 0, 162, 33}}},
         {}},
        {"chrome with composite",
         {phone, O::portrait},
         deviceOf(phone, chromeSpec(true)),
         true,
         {{kDevice, {0, 0, 500, 1002}},
          {"housing", {20, 10, 476, 992}},
          {"screenPlace", {38, 28, 440, 956}},
          {kScreen, {38, 28, 440, 956}},
          {"button0", {492, 310, 6, 100}},
          {"button1", {16, 210, 6, 100}},
          {"sensor", {195, 39, 126, 37.33}}},
         {"piece.top"}},
        {"chrome with pieces",
         {phone, O::portrait},
         deviceOf(phone, chromeSpec(false)),
         true,
         {{"housing", {20, 10, 476, 992}},
          {"piece.top", {80, 10, 356, 18}},
          {"piece.right", {478, 70, 18, 872}},
          {"piece.bottomRight", {436, 942, 60, 60}}},
         {}},
        {"chrome, landscapeRight",
         {phone, O::landscapeRight},
         deviceOf(phone, chromeSpec(true)),
         true,
         {{kDevice, {0, 0, 1002, 500}},
          {kBody, {251, -251, 500, 1002}},
          {"housing", {271, -241, 476, 992}},
          {kScreen, {289, -223, 440, 956}},
          {kContent, {31, 35, 956, 440}}},
         {}},
        {"duo open",
         {duo(), O::portrait, true},
         deviceOf(duo()),
         true,
         {{kDevice, {0, 0, duoW, duoH}},
          {"duoBody", {0, 0, duoW, duoH}},
          {"duoPanel", {3.5707133917396745, 3.5707133917396745, duoW - 7.141426783479349, duoH - 7.141426783479349}},
          {"screenPlace", {duoX, duoY, 669, 951}},
          {kContent, {duoX, duoY, 669, 951}},
          {"crease", {duoX, duoY + creaseTop, 669, creaseHeight}}},
         {"sensor"}},
        {"duo open, bare",
         {duo(), O::portrait, true},
         deviceOf(duo()),
         false,
         {{kDevice, {0, 0, 669, 951}}, {"crease", {0, creaseTop, 669, creaseHeight}}},
         {"sensor", "duoBody"}},
        {"duo open, bare landscapeLeft",
         {duo(), O::landscapeLeft, true},
         deviceOf(duo()),
         false,
         {{kDevice, {0, 0, 951, 669}},
          {kBody, {141, -141, 669, 951}},
          {kContent, {0, 0, 951, 669}},
          {"crease", {141, -141 + creaseTop, 669, creaseHeight}}},
         {"sensor"}},
        {"duo open, landscapeLeft",
         {duo(), O::landscapeLeft, true},
         deviceOf(duo()),
         true,
         {{kDevice, {0, 0, duoH, duoW}}, {kBody, {(duoH - duoW) / 2, (duoW - duoH) / 2, duoW, duoH}}},
         {}},
        {"mac",
         {mac(), O::portrait},
         deviceOf(mac()),
         true,
         {{kDevice, {0, 0, 1280, 800}}, {"macWindow", {0, 0, 1280, 800}}, {kScreen, {0, 0, 1280, 800}}},
         {"sensor"}},
        {"mac, never turned",
         {mac(), O::landscapeLeft},
         deviceOf(mac()),
         true,
         {{kDevice, {0, 0, 1280, 800}}, {kBody, {0, 0, 1280, 800}}, {kScreen, {0, 0, 1280, 800}}},
         {}},
        {"mac, bare",
         {mac(), O::landscapeRight},
         deviceOf(mac()),
         false,
         {{kDevice, {0, 0, 1280, 800}}, {kScreen, {0, 0, 1280, 800}}},
         {"macWindow"}},
    };
    for (const Case &c : cases) {
        const auto tags = frames(DeviceView{c.config, c.bezel, white()}.body(c.device));
        for (auto it = c.expected.begin(); it != c.expected.end(); ++it) {
            // A missing tag would read as an empty rectangle, so the test stops with the tag's
            // name instead of reporting odd numbers.
            ASSERT_TRUE(tags.contains(it.key())) << c.name << " " << it.key().toStdString();
            EXPECT_TRUE(near(tags.value(it.key()), it.value(), 1e-6))
                << c.name << " " << it.key().toStdString() << " " << text(tags.value(it.key()));
        }
        // Names parts that must not be drawn, such as a sensor on the open Duo or pieces next to a
        // composite.
        for (const QString &tag : c.absent)
            EXPECT_FALSE(tags.contains(tag)) << c.name << " " << tag.toStdString();
    }
}

TEST(DeviceView, IslandDrawnWithMaskNotchOnlyWithout)
{
    const DeviceModel islandModel = islandPhone();
    // 1170 x 2532 pixels at scale 3 are 390 x 844 points, the size of the mask used below.
    const DeviceModel notchModel = model(QStringLiteral("phone-notch"), DeviceFamily::iPhone, {1170, 2532}, 3,
                                         EdgeInsetsF::uniform(18), SensorHousing::notch, 47, 70);
    struct Case {
        DeviceModel model;
        bool mask;
        bool drawn;
    };
    for (const Case &c : QList<Case>{
             {islandModel, true, true}, {islandModel, false, true}, {notchModel, true, false}, {notchModel, false, true}}) {
        AppleDevice d = deviceOf(c.model);
        // What counts here is whether a mask exists. With one the notch is left out, while the
        // island is still drawn.
        if (c.mask)
            d.mask = solid({390, 844}, Qt::black);
        const auto tags = frames(DeviceView{{c.model, O::portrait}, true, white()}.body(d));
        EXPECT_EQ(tags.contains(QStringLiteral("sensor")), c.drawn) << c.model.id.toStdString() << " mask " << c.mask;
    }
}

TEST(DeviceView, LandscapeContentReadsUpright)
{
    // A 440 x 956 screen turned: the content's top-left marker stays top left;
    // the island ends on the left (landscapeLeft) or right (landscapeRight).
    // With the hull, the screen sits 18 in from every side of 992 x 476.
    const DeviceModel phone = islandPhone();
    struct Case {
        O orientation;
        bool bezel;
        QPointF island; // centre of the island on the drawing
        QPointF plain;  // the mirrored place, showing content
    };
    // The island's centre lies 11 + 37.33 / 2 = 29.665 from the short edge, and 956 - 29.665 =
    // 926.335 is its mirror image. The hull shifts both by 18. Probing both places catches a turn
    // in the wrong direction, which would swap them.
    const QList<Case> cases{
        {O::landscapeLeft, false, {29.665, 220}, {926.335, 220}},
        {O::landscapeRight, false, {926.335, 220}, {29.665, 220}},
        {O::landscapeLeft, true, {47.665, 238}, {944.335, 238}},
        {O::landscapeRight, true, {944.335, 238}, {47.665, 238}},
    };
    for (const Case &c : cases) {
        const double inset = c.bezel ? 18 : 0;
        const QString name = QStringLiteral("phone-%1%2")
                                 .arg(DeviceOrientations::rawValue(c.orientation), c.bezel ? QString() : QStringLiteral("-bare"));
        // Two scales show whether a size or an offset was given in pixels instead of points.
        for (double scale : {1.0, 3.0}) {
            const QImage image = render(DeviceView{{phone, c.orientation}, c.bezel, marked()}.body(deviceOf(phone)), scale);
            // With the hull the width is 956 + 36 = 992 points, so the image is 2976 pixels wide
            // at scale 3.
            ASSERT_EQ(image.size(), QSize(int((956 + 2 * inset) * scale), int((440 + 2 * inset) * scale)));
            const std::string label = name.toStdString() + " @" + std::to_string(int(scale));
            // The marker is 100 wide and high. The place 70, 70 lies inside it, past the 55-point
            // corner and clear of the island, while 130 on either axis lies outside. The three
            // probes together pin the marker to the top left.
            EXPECT_TRUE(looksLike(pixel(image, inset + 70, inset + 70, scale), Qt::red)) << label;
            EXPECT_TRUE(looksLike(pixel(image, inset + 130, inset + 70, scale), Qt::white)) << label;
            EXPECT_TRUE(looksLike(pixel(image, inset + 70, inset + 130, scale), Qt::white)) << label;
            EXPECT_TRUE(looksLike(pixel(image, c.island.x(), c.island.y(), scale), Qt::black)) << label;
            EXPECT_TRUE(looksLike(pixel(image, c.plain.x(), c.plain.y(), scale), Qt::white)) << label;
            // The screen mask's rounded corners cut the content.
            EXPECT_FALSE(looksLike(pixel(image, inset + 1, inset + 1, scale), Qt::white, 40)) << label;
            keep(image, QStringLiteral("%1@%2x").arg(name).arg(scale));
        }
    }
}

TEST(DeviceView, EveryHullRendersAtOneAndThreeTimes)
{
    const DeviceModel phone = islandPhone();
    // The bezel's fill, expected wherever the mask cuts the screen away and the fallback hull
    // shows through.
    const QColor bezelGrey = QColor::fromRgbF(0.12, 0.12, 0.12);
    const QColor composite(10, 120, 200);
    const QColor buttonColour(250, 130, 0);
    struct Probe {
        QPointF at;
        QColor colour;
        // Leaves room for rounding in blending. Places in a shadow ask for more.
        int tolerance = 4;
    };
    struct Case {
        const char *name;
        DeviceConfiguration config;
        AppleDevice device;
        bool bezel;
        QSizeF size;
        QList<Probe> probes;
    };
    AppleDevice halfMasked = deviceOf(phone);
    {
        // A mask image opaque on its left half only, rasterised at 2 pixels a point.
        QImage mask(880, 1912, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined contents, so it is cleared before half of it is painted.
        mask.fill(Qt::transparent);
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width() / 2; ++x)
                mask.setPixelColor(x, y, Qt::black);
        // The size is given in points, half of the pixel size. If the mask were placed by pixels,
        // it would cover twice the width and height.
        halfMasked.mask = DeviceImage{mask, QSizeF(440, 956)};
    }
    // The probes sit where layers meet. With the half mask, x = 118 is 100 into the screen and
    // shows content, while 358 is 340 in, past the opaque 220, and shows the bezel. The left
    // button spans 16 to 22 and the body starts at 20, so 17 shows the button and 21 the
    // composite. With pieces, (50, 40) is 12 points into the screen on both axes, but outside its
    // rounded corner, so the corner piece shows. On the open Duo, x = 2.5 is in the 3.57 rim and 9
    // on the panel.
    const QList<Case> cases{
        {"phone-fallback",
         {phone, O::portrait},
         deviceOf(phone),
         true,
         {476, 992},
         {{{238, 500}, Qt::white},
          {{238, 47.665}, Qt::black}, // the island's centre
          {{9, 500}, bezelGrey},      // the bezel beside the screen
          {{25, 25}, bezelGrey}}},    // the screen's rounded corner, cut
        {"phone-mask-image",
         {phone, O::portrait},
         halfMasked,
         true,
         {476, 992},
         {{{118, 500}, Qt::white}, {{358, 500}, bezelGrey}}},
        {"chrome-composite",
         {phone, O::portrait},
         deviceOf(phone, chromeSpec(true)),
         true,
         {500, 1002},
         {{{29, 500}, composite}, // the hull's border
          {{258, 500}, Qt::white},
          {{495, 360}, buttonColour},    // above the body
          {{17, 260}, buttonColour, 40}, // below it, beside the body (in its shadow)
          {{21, 260}, composite}}},      // below it, covered by the body
        {"chrome-pieces",
         {phone, O::portrait},
         deviceOf(phone, chromeSpec(false)),
         true,
         {500, 1002},
         {{{258, 19}, QColor(90, 90, 90)},
          {{50, 40}, QColor(200, 0, 0)},
          {{487, 500}, QColor(120, 120, 120)},
          {{258, 500}, Qt::white}}},
        {"duo-open",
         {duo(), O::portrait, true},
         deviceOf(duo()),
         true,
         {701.0500625782228, 979.5657071339173},
         {{{2.5, 490}, DuoOpenBody::color()},
          {{9, 490}, QColor::fromRgbF(0.03, 0.03, 0.03)},
          {{350, 14.28 + 300}, Qt::white},
          {{350, 14.28 + 475.5}, QColor(242, 242, 242)}}}, // the crease's darkest line
        {"duo-open-landscape",
         {duo(), O::landscapeLeft, true},
         deviceOf(duo()),
         false,
         {951, 669},
         {{{475.5, 334.5}, QColor(242, 242, 242)}, {{300, 334.5}, Qt::white}}},
        {"mac", {mac(), O::portrait}, deviceOf(mac()), true, {1280, 800}, {{{640, 400}, Qt::white}}},
        {"mac-bare", {mac(), O::portrait}, deviceOf(mac()), false, {1280, 800}, {{{0.5, 0.5}, Qt::white}}},
    };
    for (const Case &c : cases) {
        for (double scale : {1.0, 3.0}) {
            const QImage image = render(DeviceView{c.config, c.bezel, white()}.body(c.device), scale);
            // A null image has no pixels to probe, so the test ends here.
            ASSERT_FALSE(image.isNull()) << c.name;
            // A fraction of a pixel takes a whole one: 701.05 points give 702 pixels at scale 1
            // and 2104 at scale 3. The small subtraction stops rounding errors from adding a pixel
            // to sizes that are already whole.
            EXPECT_EQ(image.width(), int(std::ceil(c.size.width() * scale - 1e-6))) << c.name;
            EXPECT_EQ(image.height(), int(std::ceil(c.size.height() * scale - 1e-6))) << c.name;
            for (const Probe &p : c.probes) {
                // Probe places are in points and are therefore the same at both scales.
                const QColor got = pixel(image, p.at.x(), p.at.y(), scale);
                EXPECT_TRUE(looksLike(got, p.colour, p.tolerance)) << c.name << " @" << scale << "x (" << p.at.x() << ", "
                                                                   << p.at.y() << ") " << text(got) << " want " << text(p.colour);
            }
            keep(image, QStringLiteral("%1@%2x").arg(QString::fromLatin1(c.name)).arg(scale));
        }
    }
}

TEST(DeviceView, MacWindowRoundsItsCorners)
{
    // At scale 1 a point is a pixel, so the coordinates below can be read as points. The centre of
    // the corner pixel is about 13.4 from the arc's centre at (10, 10), beyond the radius of 10.
    const QImage image = render(DeviceView{{mac(), O::portrait}, true, white()}.body(deviceOf(mac())), 1);
    // Outside the 10-point corner only the shadow shows: translucent black.
    const QColor corner = image.pixelColor(0, 0);
    EXPECT_LT(corner.alpha(), 128) << text(corner);
    // The middle of the top edge is away from the corners, so content shows 5 points down.
    EXPECT_TRUE(looksLike(image.pixelColor(640, 5), Qt::white));
}

TEST(DeviceView, AccessibilityLabelIsTheTitle)
{
    const DeviceModel phone = islandPhone();
    for (bool bezel : {true, false}) {
        // The extra parentheses keep the macro from splitting its argument at the commas inside
        // the braces. A portrait phone has no suffix, with or without the hull.
        EXPECT_EQ((DeviceView{{phone, O::portrait}, bezel, white()}.accessibilityLabel()), phone.name);
        // The Mac does not turn, so its label stays the bare name even in landscape.
        EXPECT_EQ((DeviceView{{mac(), O::landscapeLeft}, bezel, white()}.accessibilityLabel()), mac().name);
        // What follows the dot depends on the app's language, which this test does not set, so
        // only the beginning is compared.
        const DeviceConfiguration open{duo(), O::landscapeLeft, true};
        EXPECT_TRUE((DeviceView{open, bezel, white()}.accessibilityLabel()).startsWith(QStringLiteral("iPhone Duo · ")));
    }
}

TEST(DeviceView, SharedLibraryFormsMatchTheFixedModels)
{
    // Neither the unfolded Duo nor the Mac has simulator data: the forms that
    // ask the shared library give the fixed sizes whatever is installed.
    const DeviceConfiguration open{DeviceCatalog::duoModel(), O::landscapeLeft, true};
    // The same canvas as in the tests that pass a device explicitly, here with the long fractions
    // and so compared within a tolerance.
    EXPECT_TRUE(near(DeviceMetrics::portraitCanvas(open, true), {701.0500625782228, 979.5657071339173}));
    EXPECT_EQ(DeviceMetrics::portraitCanvas(open, false), QSizeF(669, 951));
    const DeviceConfiguration macConfig{DeviceCatalog::macModel(), O::portrait, false};
    EXPECT_EQ(DeviceMetrics::portraitCanvas(macConfig, true), QSizeF(1280, 800));

    // Calling body() without a device makes the view ask the library. Turned left, the outer size
    // has the canvas sides swapped.
    const auto openTags = frames(DeviceView{open, true, white()}.body());
    EXPECT_TRUE(near(openTags.value(kDevice), {0, 0, 979.5657071339173, 701.0500625782228}));
    // With the hull off, the Mac's device frame is exactly the 1280 x 800 screen.
    const auto macTags = frames(DeviceView{macConfig, false, white()}.body());
    EXPECT_EQ(macTags.value(kDevice), QRectF(0, 0, 1280, 800));
}

TEST(DuoOpenBody, IsTheFixedWarmGrey)
{
    // The channels are given as fractions of 255 with full opacity, so a translucent grey would
    // fail. The rim probe of the open Duo relies on this colour.
    EXPECT_EQ(DuoOpenBody::color(), QColor::fromRgbF(232 / 255.0, 229 / 255.0, 222 / 255.0, 1));
}
