/*
 * Lays out the product page in a kit::Host without a real screen and checks it through tagged
 * frames and rendered pixels. Small helpers build products, device configurations and media
 * choices; Shell turns them into a laid-out page that tests can scroll and tap. Its scrolling and
 * tapping helpers lay the page out again, so later lookups see the new state, while a call made
 * straight on the host, such as a key press, needs a relayout by the test. Where transitions
 * matter, a ManualClock is put into the host and the test sets the time itself.
 */
#include "productpage/ProductPageView.h"
#include "PageFixture.h"
#include "catalog/StoreConfig.h"
#include "devices/DeviceCatalog.h"
#include "kit/Animation.h"
#include "kit/Dump.h"
#include "kit/Host.h"
#include "kit/Render.h"
#include "page/ChromeGeometry.h"
#include "page/PageEnvironment.h"
#include "page/StatusBar.h"
#include "subpages/SubpageView.h"

#include <QKeySequence>
#include <gtest/gtest.h>
#include <memory>

namespace {

// An app with a name, an "ios" platform, three screenshots for every device
// and a version (so the What's New title opens the version history).
Product product(bool german, std::optional<QString> bannerColor = std::nullopt, bool banner = false)
{
    // The "ios" entry is inserted even without a banner, just empty, so helpers that reach into
    // that key later find it.
    Product p;
    p.id = QStringLiteral("1");
    // Storefront and language change as a pair, de with de-DE and us with en-US. The date cases of
    // the tab bar test depend on this flag.
    p.storefront = german ? QStringLiteral("de") : QStringLiteral("us");
    p.storefrontLanguage = german ? QStringLiteral("de-DE") : QStringLiteral("en-US");
    p.attributes.name = QStringLiteral("App");
    p.attributes.artistName = QStringLiteral("Studio");
    PlatformAttributes ios;
    if (banner) {
        MediaSet set;
        Artwork art;
        // The url names a port on the local machine, so an image request does not leave the
        // computer. The braces are placeholders and stay in the stored text.
        art.url = QStringLiteral("http://127.0.0.1:9/image/banner/{w}x{h}{c}.{f}");
        // The banner's height takes part in the page geometry: the buy bar test sets it to 0 and
        // then expects the same threshold as for a page without a banner.
        art.width = 1600;
        art.height = 600;
        art.bgColor = bannerColor;
        set.customCreativeArtworks = QMap<QString, Artwork>{{QStringLiteral("ppUber"), art}};
        // Two nested maps, both keyed "default", lead to the media set.
        // PadBuyBarSlidesInPastItsThreshold walks the same path to edit the artwork, so a change
        // of the keys here has to be made there too.
        ios.customAttributes = QMap<QString, QMap<QString, MediaSet>>{
            {QStringLiteral("default"), QMap<QString, MediaSet>{{QStringLiteral("default"), set}}}};
    }
    p.attributes.platformAttributes.insert(QStringLiteral("ios"), ios);
    return p;
}

QString modelWithPixels(DeviceFamily family, QSizeF pixels)
{
    // Finds a device by its pixel size instead of a fixed id, so a test states the screen it
    // needs. If several models share the size, the first in catalog order is taken.
    for (const DeviceModel &m : DeviceCatalog::models(family))
        if (m.fallback.pixels == pixels)
            return m.id;
    // A size that matches no model gives a null id, which the callers pass on to
    // DeviceCatalog::model unchecked. The text size test asserts the resulting screen widths
    // before it uses them.
    return {};
}

// 393 × 852 points, T = 59.
DeviceConfiguration phone()
{
    return {DeviceCatalog::model(modelWithPixels(DeviceFamily::iPhone, {1179, 2556})), DeviceOrientation::portrait, false};
}
DeviceConfiguration pad()
{
    return {DeviceCatalog::models(DeviceFamily::iPad).first(), DeviceOrientation::portrait, false};
}
DeviceConfiguration duo(bool open)
{
    // The last member is the open state, which the other configurations leave false. Folded and
    // unfolded are the same model, yet the tab bar test expects the bar at opposite ends of the
    // screen.
    return {DeviceCatalog::duoModel(), DeviceOrientation::portrait, open};
}
DeviceConfiguration mac()
{
    return {DeviceCatalog::macModel(), DeviceOrientation::portrait, false};
}

MediaChoice choiceFor(const DeviceConfiguration &config, int screenshots = 3)
{
    MediaChoice c;
    c.config = config;
    c.platformKey = QStringLiteral("ios");
    for (int i = 0; i < screenshots; ++i) {
        Artwork a;
        // arg() replaces %1 alone and leaves the braces as they are, so shots 0, 1 and 2 get
        // distinct urls that still carry the size placeholders.
        a.url = QStringLiteral("http://127.0.0.1:9/image/shot%1/{w}x{h}{c}.{f}").arg(i);
        a.width = 1290;
        a.height = 2796;
        c.screenshots << a;
    }
    return c;
}

// A developer with a long name and two more apps: the "More by" title wraps on narrow screens.
Product productWithMoreBy()
{
    Product p = product(true);
    p.attributes.artistName = QStringLiteral("Vitrolan Entwicklungs- und Vertriebsgesellschaft mbH & Co. KG");
    QList<RelatedItem> apps;
    for (const char *id : {"42", "43"}) {
        RelatedItem app;
        app.id = QString::fromLatin1(id);
        apps << app;
    }
    p.relationships.insert(QStringLiteral("developer-other-apps"), CatalogResponse::Relationship{apps});
    return p;
}

// The ease-out curve, the cubic Bézier (0, 0, 0.58, 1), solved by bisection.
double easeOut(double t)
{
    // One coordinate of a cubic Bézier whose end points are 0 and 1; a and b are the inner control
    // values. The term for the start point is zero and therefore left out. With (0, 0.58) it gives
    // the time at parameter s, with (0, 1) the progress.
    auto along = [](double a, double b, double s) { return 3 * (1 - s) * (1 - s) * s * a + 3 * (1 - s) * s * s * b + s * s * s; };
    double lo = 0, hi = 1;
    // The time grows steadily with the parameter, so halving the interval closes in on the one s
    // that belongs to t. Sixty halvings shrink it to about 1e-18, below what a double can tell
    // apart here. For t = 0.5, s is about 0.626 and the returned progress about 0.685.
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (along(0, 0.58, mid) < t ? lo : hi) = mid;
    }
    return along(0, 1, (lo + hi) / 2);
}

// Every placed node's frame is its own answer to the proposal it was placed with.
void expectPlacedAsMeasured(const kit::Placed &p, const std::string &where)
{
    // Asks the node again with the proposal stored beside its frame. A parent that stretched or
    // cut a child after measuring it would show up as a difference. The recursion carries the same
    // label down, and the node's kind in the message tells which one failed.
    const QSizeF measured = p.node->measure(p.proposal);
    EXPECT_NEAR(measured.width(), p.frame.width(), 1e-6) << where << " " << p.node->kindName().toStdString();
    EXPECT_NEAR(measured.height(), p.frame.height(), 1e-6) << where << " " << p.node->kindName().toStdString();
    for (const kit::Placed &c : p.children)
        expectPlacedAsMeasured(c, where);
}

// One page in a host: the scrolling page at the screen size, the still page
// at the screen width and its natural height.
struct Shell {
    std::unique_ptr<kit::Host> host;
    QSizeF screen;
    bool still = false;

    // The page is taken by value and copied into the closure, so the host can rebuild the body
    // whenever it needs to without relying on the caller's object. The environment is set before
    // the first layout, and a test can query frames as soon as the constructor returns.
    Shell(ProductPageView page, kit::ColorScheme scheme = kit::ColorScheme::Light)
        : screen(page.choice.config.screen()), still(page.fullLength)
    {
        host = std::make_unique<kit::Host>([page] { return page.body(); });
        kit::Environment env;
        env.colorScheme = scheme;
        // A full-length page is drawn as a still picture, so the flag follows the page and cannot
        // disagree with the kind of layout that relayout() chooses.
        env.staticRendering = page.fullLength;
        host->setEnvironment(env);
        relayout();
    }
    void relayout()
    {
        // The still page gets a fixed width and an open height, so its own content decides how
        // tall it becomes. The scrolling page gets the whole screen as its size and scrolls its
        // content within that.
        if (still)
            host->layout(kit::Proposal{kit::ProposedLength::definite(screen.width()), kit::ProposedLength::unspecified()});
        else
            host->layout(screen);
    }
    // Looks at the placed tree, not at what is visible: a row far below the screen's edge counts
    // as present. To tap such a row, a test has to scroll it into view first.
    bool has(const QString &tag) const { return !kit::framesTagged(host->placed(), tag).isEmpty(); }
    // An unknown tag gives a null rectangle at the origin rather than an error. Its centre is (0,
    // 0), so tests assert has() first where a missing tag could pass for a real position.
    QRectF frame(const QString &tag) const { return host->frames().value(tag); }
    void scrollBy(double points)
    {
        // The scroll is delivered at the middle of the screen. Positive points move the content
        // up, negative ones bring it back down, and successive calls add up.
        host->scroll(QPointF(screen.width() / 2, screen.height() / 2), QPointF(0, points));
        relayout();
    }
    void tap(const QString &tag)
    {
        // The tap goes to the centre of the tagged frame and hits whatever lies on top there, as a
        // finger would. The layout afterwards makes an opened or closed overlay visible to has().
        host->tap(frame(tag).center());
        relayout();
    }
};

} // namespace

TEST(ProductPageView, MacConfigurationShowsTheMacPageInBothForms)
{
    for (const bool fullLength : {false, true}) {
        // The Mac page replaces both the still and the scrolling page, so the tags of either form
        // must be absent whatever fullLength says.
        const Shell shell(ProductPageView(product(false), choiceFor(mac()), fullLength));
        EXPECT_TRUE(shell.has(QStringLiteral("page.mac"))) << fullLength;
        for (const char *tag : {"page.still", "page", "page.tabBar", "page.chrome"})
            EXPECT_FALSE(shell.has(QString::fromLatin1(tag))) << tag << " " << fullLength;
    }
}

TEST(ProductPageView, StillPageIsTheUnscrolledContentAtNaturalHeight)
{
    Shell shell(ProductPageView(product(false), choiceFor(phone()), true), kit::ColorScheme::Dark);
    // These parts depend on scrolling, on a tap or on a fixed screen edge, none of which a still
    // picture has. The top buttons belong to the content's start and stay.
    for (const char *tag : {"page.tabBar", "page.fade", "page.scroll", "page.subpage", "page.gallery", "page.compactBar"})
        EXPECT_FALSE(shell.has(QString::fromLatin1(tag))) << tag;
    EXPECT_TRUE(shell.has(QStringLiteral("page.topButtons")));
    const QRectF still = shell.frame(QStringLiteral("page.still"));
    const QRectF content = shell.frame(QStringLiteral("page.content"));
    EXPECT_DOUBLE_EQ(still.width(), 393);
    EXPECT_DOUBLE_EQ(still.height(), content.height());
    EXPECT_GT(still.height(), 852) << "the whole page, not one screen";
    // Taps on the sections do nothing: no overlay appears.
    shell.host->tap(shell.frame(QStringLiteral("strip.tile")).center());
    // The host was tapped directly and not through Shell::tap, so without this layout the check
    // below would look at the tree from before the tap and pass for the wrong reason.
    shell.relayout();
    EXPECT_FALSE(shell.has(QStringLiteral("page.gallery")));
    // The base colour reaches the bottom edge.
    const QImage image = kit::renderHost(*shell.host, 1, Qt::magenta);
    // Magenta fills what the page leaves unpainted. A page that ended too early would show it
    // three rows above the bottom edge, where the dark scheme's black is expected.
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() - 3), QColor(Qt::black));
}

TEST(ProductPageView, ScrollingSwitchesFadeAndCompactBar)
{
    Shell shell(ProductPageView(product(false), choiceFor(phone()), false));
    // The offsets below are built around this number, so the test stops here if the phone's
    // metrics change.
    ASSERT_DOUBLE_EQ(PageMetrics(phone(), false).compactBarThreshold(), 120);
    // The steps add up to offsets 0, 4, 5, 120, 120.5 and 120. The fade is absent at 4 and present
    // at 5. At exactly 120 the compact bar is still hidden; half a point more swaps it in for both
    // the fade and the top buttons, and going back undoes the swap.
    const struct {
        double by;
        bool fade;
        bool compact;
    } steps[] = {{0, false, false},  {4, false, false},  {1, true, false},
                 {115, true, false}, {0.5, false, true}, {-0.5, true, false}};
    // The running sum serves the failure messages. The loop ends at offset 120, where the fade is
    // shown, so its frame can be read afterwards.
    double offset = 0;
    for (const auto &s : steps) {
        shell.scrollBy(s.by);
        offset += s.by;
        EXPECT_EQ(shell.has(QStringLiteral("page.fade")), s.fade) << "offset " << offset;
        EXPECT_EQ(shell.has(QStringLiteral("page.compactBar")), s.compact) << "offset " << offset;
        EXPECT_EQ(shell.has(QStringLiteral("page.topButtons")), !s.compact) << "offset " << offset;
    }
    // T + 30 high, across the screen, from the top.
    EXPECT_EQ(shell.frame(QStringLiteral("page.fade")), QRectF(0, 0, 393, 89));
}

TEST(ProductPageView, PadChromeKeepsTopButtonsAndAddsTheBuyBarWhenScrolled)
{
    const ProductPageView page(product(true), choiceFor(pad()), false);
    const QSizeF screen = pad().screen();
    for (const bool scrolled : {false, true}) {
        // Hosts the chrome by itself with the scrolled state passed in, so the result depends
        // neither on the content's height nor on the threshold.
        kit::Host host([page, scrolled] { return page.chrome(scrolled); });
        host.layout(screen);
        const auto has = [&host](const char *tag) {
            return !kit::framesTagged(host.placed(), QString::fromLatin1(tag)).isEmpty();
        };
        // On the phone the compact bar takes the place of the top buttons; on the iPad these stay
        // and the buy bar is added.
        EXPECT_TRUE(has("page.topButtons")) << scrolled;
        EXPECT_FALSE(has("page.compactBar")) << scrolled;
        EXPECT_EQ(has("ipad.buyBar"), scrolled);
        EXPECT_EQ(host.frames().value(QStringLiteral("page.chrome")), QRectF(QPointF(), screen)) << scrolled;
        if (scrolled) { // 27 points above the bottom edge
            EXPECT_NEAR(host.frames().value(QStringLiteral("ipad.buyBar")).bottom(), screen.height() - 27, 1e-6);
        }
    }
}

TEST(ProductPageView, TabBarPlacementAndStatusDatePerFamily)
{
    // Position and date vary separately: the unfolded Duo has its tab bar at the top like the iPad
    // but shows no date. The dates are literals, so the page must show a fixed day and not
    // today's.
    const struct {
        const char *name;
        DeviceConfiguration config;
        bool german;
        bool atTop;
        QString date; // empty: the status bar shows none
    } cases[] = {
        {"iPhone", phone(), true, false, {}},
        {"folded Duo", duo(false), false, false, {}},
        {"unfolded Duo", duo(true), false, true, {}},
        {"iPad, German", pad(), true, true, QStringLiteral("Di. 9. Jan.")},
        {"iPad, English", pad(), false, true, QStringLiteral("Tue Jan 9")},
    };
    for (const auto &c : cases) {
        const Shell shell(ProductPageView(product(c.german), choiceFor(c.config), false));
        const QRectF bar = shell.frame(QStringLiteral("tabbar.bar"));
        // A missing bar would yield a null frame whose centre lies at y = 0, and the next line
        // would take that for a bar at the top.
        ASSERT_FALSE(bar.isNull()) << c.name;
        EXPECT_EQ(bar.center().y() < shell.screen.height() / 2, c.atTop) << c.name;
        EXPECT_EQ(shell.has(QStringLiteral("statusbar.date")), !c.date.isEmpty()) << c.name;
        if (c.date.isEmpty())
            continue;
        // The date's width is that of the expected text in the same bar.
        const ChromeGeometry geometry = ChromeGeometry::of(PageMetrics(c.config, false));
        // The expected date is laid out in a status bar of the same geometry, and the widths are
        // compared. Another language or format gives itself away as soon as its text needs a
        // different width.
        kit::Host expected([geometry, c] { return StatusBar(geometry, Qt::black, c.date).view(); });
        expected.layout(shell.screen);
        EXPECT_DOUBLE_EQ(shell.frame(QStringLiteral("statusbar.date")).width(),
                         expected.frames().value(QStringLiteral("statusbar.date")).width())
            << c.name;
    }
}

TEST(ProductPageView, StatusBarColourFollowsBannerUntilScrolled)
{
    // In both cases banner and scheme call for opposite colours. A status bar that looked at the
    // scheme alone would fail before the scroll, and one that looked at the banner alone would
    // fail after it.
    const struct {
        const char *name;
        QString bannerColor;
        kit::ColorScheme scheme;
        bool whiteUnscrolled;
        bool whiteScrolled;
    } cases[] = {
        {"dark banner, light scheme", QStringLiteral("1C1C1E"), kit::ColorScheme::Light, true, false},
        {"bright banner, dark scheme", QStringLiteral("F2F2F7"), kit::ColorScheme::Dark, false, true},
    };
    for (const auto &c : cases) {
        Shell shell(ProductPageView(product(false, c.bannerColor, true), choiceFor(phone()), false), c.scheme);
        const auto statusBarIsWhite = [&shell] {
            // The time's glyphs: the pixel that differs most from the
            // region's commonest colour (what lies behind the bar).
            const QImage image = kit::renderHost(*shell.host, 2, Qt::magenta);
            // The picture is rendered at scale 2, so the frame's position and size are doubled
            // before they address pixels.
            const QRect time = QRectF(shell.frame(QStringLiteral("statusbar.time")).topLeft() * 2,
                                      shell.frame(QStringLiteral("statusbar.time")).size() * 2)
                                   .toRect();
            QHash<QRgb, int> counts;
            // QRect's bottom() and right() are the last row and column inside the rectangle, hence
            // the inclusive comparisons.
            for (int y = time.top(); y <= time.bottom(); ++y)
                for (int x = time.left(); x <= time.right(); ++x)
                    ++counts[image.pixel(x, y)];
            // value() returns 0 for a colour that was not counted, so the first colour found
            // replaces this start value and the commonest one remains.
            QRgb background = 0;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                if (it.value() > counts.value(background))
                    background = it.key();
            // Sums the differences of the three channels. Antialiased pixels lie between
            // background and glyph colour, so the farthest colour is the one from the inside of a
            // stroke.
            const auto distance = [](QRgb a, QRgb b) {
                return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            };
            QRgb glyph = background;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                if (distance(it.key(), background) > distance(glyph, background))
                    glyph = it.key();
            // qGray ranges from 0 to 255; the middle is enough to separate white glyphs from black
            // ones.
            return qGray(glyph) > 128;
        };
        EXPECT_EQ(statusBarIsWhite(), c.whiteUnscrolled) << c.name;
        // One point beyond the threshold, which is computed with the banner counted in because it
        // moves the threshold down the page.
        shell.scrollBy(PageMetrics(phone(), true).compactBarThreshold() + 1);
        // Ends the test if the scroll did not take effect; otherwise the second colour could be
        // read from a bar that still lies over the banner.
        ASSERT_TRUE(shell.has(QStringLiteral("page.compactBar")))
            << c.name << " content " << shell.frame(QStringLiteral("page.content")).height() << " threshold "
            << PageMetrics(phone(), true).compactBarThreshold();
        EXPECT_EQ(statusBarIsWhite(), c.whiteScrolled) << c.name;
    }
}

TEST(ProductPageView, OverlaysOpenAndCloseThroughTheSections)
{
    // The developer sub-page starts its load when it opens: keep it on a closed loopback port.
    StoreConfig::setCatalogBase(QUrl(QStringLiteral("http://127.0.0.1:9")));
    StoreConfig::setSearchBase(QUrl(QStringLiteral("http://127.0.0.1:9")));
    Shell shell(ProductPageView(product(true), choiceFor(phone()), false));
    // The gallery opens from the first screenshot strip and covers the whole 393 × 852 screen, tab
    // bar included, while the sub-page further down leaves the tab bar in place.
    shell.tap(QStringLiteral("strip.tile"));
    ASSERT_TRUE(shell.has(QStringLiteral("page.gallery")));
    EXPECT_EQ(shell.frame(QStringLiteral("page.gallery")), QRectF(0, 0, 393, 852));
    shell.tap(QStringLiteral("gallery.close"));
    EXPECT_FALSE(shell.has(QStringLiteral("page.gallery")));

    ASSERT_TRUE(shell.has(QStringLiteral("developerRow")));
    // Bring the developer row under the middle of the screen and tap it.
    shell.scrollBy(shell.frame(QStringLiteral("developerRow")).center().y() - shell.screen.height() / 2);
    shell.tap(QStringLiteral("developerRow"));
    ASSERT_TRUE(shell.has(QStringLiteral("page.subpage")));
    EXPECT_EQ(shell.frame(QStringLiteral("page.subpage")), QRectF(0, 0, 393, 852));
    // The tab bar stays above the sub-page.
    EXPECT_TRUE(shell.has(QStringLiteral("tabbar.bar")));
    // Escape goes back from the sub-page.
    EXPECT_TRUE(shell.host->key(Qt::Key_Escape));
    // key() reports that the press was handled but does not go through Shell, so the tree has to
    // be laid out again before the sub-page can be seen to be gone.
    shell.relayout();
    EXPECT_FALSE(shell.has(QStringLiteral("page.subpage")));
    // The bases are static settings shared by the whole process; resetting them keeps the closed
    // port out of later tests.
    StoreConfig::setCatalogBase({});
    StoreConfig::setSearchBase({});
}

namespace {

// The iPad product with every section that opens a sub-page.
Product padProduct(bool german)
{
    Product p = product(german);
    // Taken by reference, so the edits land in the product itself. The key exists already because
    // product() inserts it.
    PlatformAttributes &ios = p.attributes.platformAttributes[QStringLiteral("ios")];
    ios.versionHistory =
        QList<VersionInfo>{VersionInfo{QStringLiteral("2.0"), QStringLiteral("Notes"), std::nullopt, std::nullopt}};
    ios.description = TextBlock{QStringLiteral("A description.")};
    // The five counts 1 + 1 + 2 + 6 + 10 add up to the 20 ratings given beside them.
    p.attributes.userRating = UserRating{4.5, 20, QList<qint64>{1, 1, 2, 6, 10}};
    RelatedItem other;
    other.id = QStringLiteral("2");
    p.relationships.insert(QStringLiteral("developer-other-apps"), CatalogResponse::Relationship{QList<RelatedItem>{other}});
    return p;
}

DeviceConfiguration padLandscape()
{
    return {DeviceCatalog::models(DeviceFamily::iPad).first(), DeviceOrientation::landscapeLeft, false};
}

} // namespace

TEST(ProductPageView, PadBuyBarSlidesInPastItsThreshold)
{
    // Building the product with a banner fills the optionals and maps on this path; without it
    // there would be nothing to dereference. A height of 0 must be treated as no banner.
    Product flat = product(false, QStringLiteral("1C1C1E"), true);
    flat.attributes.platformAttributes[QStringLiteral("ios")]
        .customAttributes->first()[QStringLiteral("default")]
        .customCreativeArtworks->first()
        .height = 0;
    // Without a banner the hero starts at 83, which gives 83 + 122 - 81 = 124. With the banner it
    // starts at 0.258 × 1032 + 14 = 280.256, and the threshold becomes 321.256. Landscape without
    // a banner gives 124 again, so the width plays no part there.
    const struct {
        const char *name;
        Product product;
        DeviceConfiguration config;
        double threshold; // hero top + icon 122 - (T + 57)
    } cases[] = {
        {"no banner", product(false), pad(), 83 + 122 - 81},
        {"banner 1600 x 600 on 1032", product(false, QStringLiteral("1C1C1E"), true), pad(), 0.258 * 1032 + 14 + 41},
        {"banner without a height", flat, pad(), 124},
        {"landscape, no banner", product(false), padLandscape(), 124},
    };
    for (const auto &c : cases) {
        const ProductPageView page(c.product, choiceFor(c.config), false);
        // Checked before any scrolling, because the steps below are measured from this value.
        ASSERT_NEAR(page.metrics().compactBarThreshold(), c.threshold, 1e-9) << c.name;
        Shell shell(page);
        kit::ManualClock clock;
        shell.host->setClock(&clock);
        // The offsets visited are half a point below the threshold, half a point above it and half
        // a point below again, so a change of the switch by more than that is noticed.
        shell.scrollBy(c.threshold - 0.5);
        EXPECT_FALSE(shell.has(QStringLiteral("ipad.buyBar"))) << c.name;
        shell.scrollBy(1);
        ASSERT_TRUE(shell.has(QStringLiteral("ipad.buyBar"))) << c.name;
        const QRectF bar = shell.frame(QStringLiteral("ipad.buyBar"));
        EXPECT_NEAR(bar.bottom(), shell.screen.height() - 27, 1e-6) << c.name;
        EXPECT_NEAR(bar.center().x(), shell.screen.width() / 2, 1e-6) << c.name;
        EXPECT_EQ(bar.height(), 54) << c.name;
        shell.scrollBy(-1);
        // A bar that is fading out stays in the tree until its transition has ended. Time has to
        // pass and a layout has to follow before its tag can disappear.
        clock.set(clock.now() + 1); // past the 0.2 s fade
        shell.relayout();
        EXPECT_FALSE(shell.has(QStringLiteral("ipad.buyBar"))) << c.name;
    }
}

TEST(ProductPageView, PadPageInLandscape)
{
    const Shell shell(ProductPageView(padProduct(false), choiceFor(padLandscape()), false));
    // The numbers below follow from this width: two margins of 45 leave 1376 - 90 = 1286 points
    // for the content.
    ASSERT_EQ(shell.screen, QSizeF(1376, 1032));
    EXPECT_EQ(shell.frame(QStringLiteral("ipad.content")).width(), 1376);
    // Wide margin, three grid columns, six portrait tiles to the strip's width.
    EXPECT_EQ(shell.frame(QStringLiteral("ipad.heroIcon")), QRectF(45, 83, 122, 122));
    // Left edge and width are pinned. Top and height are the frame's own values put back in,
    // because they depend on the text above and are not what is tested.
    EXPECT_EQ(shell.frame(QStringLiteral("ipad.screenshots")),
              QRectF(45, shell.frame(QStringLiteral("ipad.screenshots")).top(), 1286,
                     shell.frame(QStringLiteral("ipad.screenshots")).height()));
    const QList<QRectF> tiles = kit::framesTagged(shell.host->placed(), QStringLiteral("ipad.tile"));
    // There are three tiles, as many as choiceFor() supplies, though the strip has room for six.
    // Five gaps of 20 leave (1286 - 100) / 6, about 197.7 points for each tile.
    ASSERT_EQ(tiles.size(), 3);
    EXPECT_NEAR(tiles[0].width(), (1286 - 100) / 6.0, 1e-9);
    EXPECT_NEAR(tiles[1].left() - tiles[0].right(), 20, 1e-9);
    const QRectF compatibility = shell.frame(QStringLiteral("ipad.item.Compatibility"));
    // Three columns have two gaps of 20 between them, which leaves (1286 - 40) / 3, about 415.3
    // points.
    EXPECT_NEAR(compatibility.width(), (1286 - 40) / 3.0, 1e-9);
    // The status bar's row and the tab bar at the top of the wide screen.
    EXPECT_TRUE(shell.has(QStringLiteral("statusbar.date")));
    EXPECT_LT(shell.frame(QStringLiteral("tabbar.bar")).center().y(), 1032 / 2);
}

TEST(ProductPageView, PadSubpagesOpenFromTheirTitles)
{
    // Set VITROLAN_SUBPAGE_PICTURES to a folder to keep a picture of each.
    const QString pictures = qEnvironmentVariable("VITROLAN_SUBPAGE_PICTURES");
    // Two titles lead to the same developer page, so both entry points are tested. Each case gets
    // a new shell, and nothing scrolled or opened in one reaches the next.
    const struct {
        const char *tag;
        Subpage page;
    } cases[] = {
        {"ipad.whatsNew.title", Subpage::versionHistory}, {"ipad.ratings.title", Subpage::reviews},
        {"ipad.privacy.title", Subpage::privacy},         {"ipad.developer", Subpage::developer},
        {"ipad.moreBy.title", Subpage::developer},
    };
    for (const kit::ColorScheme scheme : {kit::ColorScheme::Light, kit::ColorScheme::Dark}) {
        for (const auto &c : cases) {
            const ProductPageView page(padProduct(true), choiceFor(pad()), false);
            Shell shell(page, scheme);
            kit::ManualClock clock;
            shell.host->setClock(&clock);
            // A full second is longer than the slide of the sub-page, so afterwards the transition
            // is over. It serves both the opening and the closing.
            const auto settle = [&] {
                clock.set(clock.now() + 1);
                shell.relayout();
            };
            const QString tag = QString::fromLatin1(c.tag);
            ASSERT_TRUE(shell.has(tag)) << c.tag;
            shell.scrollBy(shell.frame(tag).center().y() - shell.screen.height() / 2);
            shell.tap(tag);
            ASSERT_TRUE(shell.has(QStringLiteral("page.subpage"))) << c.tag;
            settle();
            EXPECT_EQ(shell.frame(QStringLiteral("page.subpage")), QRectF(QPointF(), shell.screen)) << c.tag;
            EXPECT_EQ(PageFixture::textsTagged(shell.host->placed(), QStringLiteral("subpage.title")),
                      QStringList{SubpageView::title(c.page, page.data())})
                << c.tag;
            // The iPad is wide: the title opens the content and the bar holds
            // only the 38-point button, 8 in and T + 4 down.
            EXPECT_TRUE(shell.has(QStringLiteral("subpage.page"))) << c.tag;
            // Joining gives an empty string both when the bar title is absent and when it is there
            // without text; either is accepted.
            EXPECT_EQ(PageFixture::textsTagged(shell.host->placed(), QStringLiteral("subpage.barTitle")).join(QString()),
                      QString())
                << c.tag;
            EXPECT_EQ(shell.frame(QStringLiteral("subpage.back")), QRectF(8, pad().topInset() + 4, 38, 38)) << c.tag;
            // An unset or empty variable writes no files. The folder must exist already, since
            // saving an image does not create it, and a failed save does not fail the test. A file
            // is named after tag and scheme, such as ipad.developer-dark.png.
            if (!pictures.isEmpty())
                kit::renderHost(*shell.host, 1, Qt::magenta)
                    .save(QStringLiteral("%1/%2-%3.png")
                              .arg(pictures, tag,
                                   scheme == kit::ColorScheme::Dark ? QStringLiteral("dark") : QStringLiteral("light")));
            EXPECT_TRUE(shell.host->key(Qt::Key_Escape)) << c.tag;
            settle();
            EXPECT_FALSE(shell.has(QStringLiteral("page.subpage"))) << c.tag;
        }
    }
}

TEST(ProductPageView, StillPageContentStartsAtTheTopAndFillsThePageAtEveryTextSize)
{
    const DeviceConfiguration se{DeviceCatalog::model(modelWithPixels(DeviceFamily::iPhone, {750, 1334})),
                                 DeviceOrientation::portrait, false};
    const DeviceConfiguration large{DeviceCatalog::model(modelWithPixels(DeviceFamily::iPhone, {1320, 2868})),
                                    DeviceOrientation::portrait, false};
    // Confirms that both pixel sizes were found in the catalog: 750 pixels at scale 2 and 1320 at
    // scale 3. They stand for a narrow and a wide phone, between which long titles wrap
    // differently.
    ASSERT_DOUBLE_EQ(se.screen().width(), 375);
    ASSERT_DOUBLE_EQ(large.screen().width(), 440);
    for (const DeviceConfiguration &config : {se, large}) {
        for (const IOSTextSize size : IOSTextSize::allCases()) {
            const std::string where = std::to_string(int(config.screen().width())) + " " + size.rawValue().toStdString();
            ProductPageView page(productWithMoreBy(), choiceFor(config), true);
            // The text size is applied around the body from outside, so the whole page is measured
            // anew with it. Shell has no such wrapper, which is why the host is built by hand
            // here.
            kit::Host host([page, size] { return PageEnvironment::withIOSTextSize(page.body(), size); });
            kit::Environment env;
            env.staticRendering = true;
            host.setEnvironment(env);
            const kit::Placed &root = host.layout(
                kit::Proposal{kit::ProposedLength::definite(config.screen().width()), kit::ProposedLength::unspecified()});
            const QRectF still = host.frames().value(QStringLiteral("page.still"));
            const QRectF content = host.frames().value(QStringLiteral("page.content"));
            // Together these checks rule out a gap above the content and one below it: root, still
            // page and content start at 0 and have the same height. The walk over the tree then
            // finds inner nodes whose frame differs from their measure.
            EXPECT_EQ(root.frame.top(), 0) << where;
            EXPECT_EQ(still, root.frame) << where;
            EXPECT_EQ(content.top(), 0) << where;
            EXPECT_DOUBLE_EQ(content.height(), still.height()) << where;
            expectPlacedAsMeasured(root, where);
        }
    }
}

// Overlays set their z order and transitions on components: mid-animation
// the gallery fades in above the tab bar and the sub-page slides in, both
// along the ease-out curve.
TEST(ProductPageView, OverlaysAnimateAboveTheTabBarAlongTheEaseOutCurve)
{
    kit::ManualClock clock;
    Shell shell(ProductPageView(product(true), choiceFor(phone()), false), kit::ColorScheme::Dark);
    shell.host->setClock(&clock);
    // Points where the gallery draws its background alone (beside the
    // screenshots), two of them on the tab bar's own background.
    const QPoint inTabBar(362, 793);
    ASSERT_TRUE(shell.frame(QStringLiteral("tabbar.bar")).contains(inTabBar));
    // Sets the time and draws, with no layout in between, so what changes from picture to picture
    // comes from the running transition alone.
    const auto pictureAt = [&](double time) {
        clock.set(time);
        return kit::renderHost(*shell.host, 1, Qt::magenta);
    };
    const QImage before = pictureAt(0);

    // The clock moves before the tap, because the transition counts from the time of the tap. The
    // gallery then takes 0.25 s: half way at 10.125, complete at 10.25.
    clock.set(10);
    shell.tap(QStringLiteral("strip.tile"));
    ASSERT_TRUE(shell.has(QStringLiteral("page.gallery")));
    const QImage half = pictureAt(10 + 0.125);
    const QImage after = pictureAt(10 + 0.25);
    EXPECT_FALSE(shell.host->isAnimating());
    // The gallery covers the tab bar: the picture there is the gallery's.
    const QColor shown = after.pixelColor(inTabBar), under = before.pixelColor(inTabBar);
    // Besides the order of drawing, this secures enough contrast for the curve. With a difference
    // of 40, a linear fade would miss the expected value by about 7, well beyond the tolerance of
    // 2.
    ASSERT_GT(std::abs(shown.red() - under.red()), 40) << "the gallery is drawn over the tab bar";
    // At half the time the gallery's opacity is the curve's value there.
    const double p = easeOut(0.5);
    // A blend of the pictures before and after, weighted with p of about 0.685. A channel going
    // from 20 to 100 should stand near 75 at half time, not at 60.
    for (const QPoint at : {inTabBar, QPoint(30, 790), QPoint(365, 600)}) {
        const QColor a = before.pixelColor(at), b = after.pixelColor(at), mid = half.pixelColor(at);
        EXPECT_NEAR(mid.red(), a.red() + (b.red() - a.red()) * p, 2) << at.x() << "," << at.y();
        EXPECT_NEAR(mid.blue(), a.blue() + (b.blue() - a.blue()) * p, 2) << at.x() << "," << at.y();
    }
    clock.set(20);
    shell.tap(QStringLiteral("gallery.close"));
    // Closing runs the other way, from the gallery's colour back to the page's, over a shorter
    // time. Its half is reached after 0.1 s and the same p applies.
    const QColor closing = pictureAt(20 + 0.1).pixelColor(inTabBar);
    EXPECT_NEAR(closing.red(), shown.red() + (under.red() - shown.red()) * p, 2) << "fades out over 0.2 s";

    // The sub-page enters from the trailing edge over 0.3 s.
    clock.set(30);
    // At 30 the gallery's fade is long over, so the scroll and the pictures that follow contain
    // the sub-page's movement only.
    shell.scrollBy(shell.frame(QStringLiteral("developerRow")).center().y() - shell.screen.height() / 2);
    const QImage page = pictureAt(30);
    shell.tap(QStringLiteral("developerRow"));
    ASSERT_TRUE(shell.has(QStringLiteral("page.subpage")));
    const QImage sliding = pictureAt(30 + 0.15);
    const QImage arrived = pictureAt(30 + 0.3);
    // If the sub-page looked like the page beneath it, the search below could find a shift that
    // means nothing.
    EXPECT_NE(arrived, page);
    // Find the shift that makes the sliding picture the arrived one moved right,
    // in the rows between the bars.
    const int width = arrived.width();
    int best = -1;
    double bestError = 1e18;
    // Tries out shifts by comparing each sampled pixel of the sliding picture with the one that
    // many columns further left in the arrived picture. Columns left of the shift still show the
    // old page and are skipped. The upper limit keeps at least 21 columns to compare.
    for (int shift = 0; shift < width - 20; ++shift) {
        double error = 0;
        int count = 0;
        for (int y = 200; y < 600; y += 8) {
            for (int x = shift; x < width; x += 2) {
                error += std::abs(qGray(sliding.pixel(x, y)) - qGray(arrived.pixel(x - shift, y)));
                ++count;
            }
        }
        // Larger shifts compare fewer pixels, so the mean decides and not the sum, which would
        // favour them.
        if (error / count < bestError) {
            bestError = error / count;
            best = shift;
        }
    }
    // At half time about 0.685 of the way is done, so 393 × 0.315, about 124 points, are left. The
    // search works in whole pixels, which the tolerance allows for.
    EXPECT_NEAR(best, 393 * (1 - p), 1.5);
}

TEST(ProductPageView, PadContentFollowsTheScrollAtOnceWhileTheBuyBarEasesIn)
{
    // A scroll step across the threshold starts the buy bar's 0.2 s ease; the
    // content must not take part in it: at every moment of the ease it stands
    // where the offset puts it, and a further step mid-ease moves it at once.
    const ProductPageView page(product(false), choiceFor(pad()), false);
    const double threshold = page.metrics().compactBarThreshold();
    Shell shell(page);
    kit::ManualClock clock;
    shell.host->setClock(&clock);
    // Read before the first scroll, so later positions can be given as this value minus the total
    // offset.
    const double top = shell.frame(QStringLiteral("page.content")).top();
    shell.scrollBy(threshold - 0.5);
    // The crossing happens at 10, which starts the ease there. The first scroll stayed half a
    // point short and started nothing.
    clock.set(10);
    shell.scrollBy(20);
    // The two scrolls add up to threshold - 0.5 + 20. On this page the threshold is 124, so the
    // content stands 143.5 points higher than at first.
    const double offset = threshold + 19.5;
    for (const double t : {0.0, 0.05, 0.1, 0.15}) {
        clock.set(10 + t);
        // shown() reports frames and opacity as drawn at the clock's time. The frames of the
        // layout alone would not reveal content that lags behind.
        const QMap<QString, kit::ShownFrame> shown = shell.host->shown();
        EXPECT_DOUBLE_EQ(shown.value(QStringLiteral("page.content")).frame.top(), top - offset) << t;
        ASSERT_TRUE(shown.contains(QStringLiteral("ipad.buyBar"))) << t;
        // The elapsed time is divided by the 0.2 s of the ease: 0.05 s is a quarter of the way in
        // time. At 0 the bar is already in the tree with opacity 0.
        EXPECT_NEAR(shown.value(QStringLiteral("ipad.buyBar")).opacity, kit::curveValue(kit::Curve::EaseOut, t / 0.2), 1e-9) << t;
    }
    // Half way through the ease, the content must take the 30 points at once, reaching 173.5 in
    // total, while the bar is neither finished early nor dropped.
    clock.set(10.1);
    shell.scrollBy(30);
    EXPECT_DOUBLE_EQ(shell.host->shown().value(QStringLiteral("page.content")).frame.top(), top - offset - 30);
    EXPECT_LT(shell.host->shown().value(QStringLiteral("ipad.buyBar")).opacity, 1) << "the ease goes on";
}
