#include "subpages/SubpageGeometry.h"
#include "subpages/SubpageView.h"

#include "SubpageFixture.h"

#include <gtest/gtest.h>

using namespace SubpageFixture;

namespace {

struct Device {
    const char *name;
    DeviceConfiguration config;
    // Expected, in points.
    double topInset, width, height, contentTop, bottomPadding, barHeight, button, chevron, buttonInset, buttonTop;
    bool wide;
};

// The figures every family's sub-page shows: T + 55 content top (Mac 62), a
// band of T + 53 (Mac bar 52), 120 below narrow content and 60 below wide,
// the 44-point button with a 20-point chevron (iPad 38 / 18, Mac 34 / 15),
// the button 3 below the status area (iPad 4) at the page margin (iPad 8,
// Mac 9 and centred in its bar).
std::vector<Device> devices()
{
    using O = DeviceOrientation;
    return {
        {"iPhone", phone440(), 59, 440, 956, 114, 120, 112, 44, 20, 20, 62, false},
        {"iPhone landscape", phone440(O::landscapeLeft), 20, 956, 440, 75, 120, 73, 44, 20, 20, 23, false},
        {"Duo folded", duo(false), 59, 466, 678, 114, 120, 112, 44, 20, 20, 62, false},
        {"Duo unfolded", duo(true), 32, 669, 951, 87, 60, 85, 44, 20, 32, 35, true},
        {"Duo unfolded landscape", duo(true, O::landscapeRight), 20, 951, 669, 75, 60, 73, 44, 20, 32, 23, true},
        {"iPad", pad(), 24, 1032, 1376, 79, 60, 77, 38, 18, 8, 28, true},
        {"iPad landscape", pad(O::landscapeLeft), 24, 1376, 1032, 79, 60, 77, 38, 18, 8, 28, true},
        {"Mac", mac(), 0, 1060, 800, 62, 60, 52, 34, 15, 9, 9, true},
    };
}

kit::View shell(Subpage page, const Product &p, const DeviceConfiguration &config, std::function<void()> back = {})
{
    return SubpageView{page, data(p, config), metrics(config), std::move(back)}.view();
}

// The area the opener gives the shell: the screen, right of the store's
// sidebar on the Mac.
QSizeF screenOf(const DeviceConfiguration &config)
{
    const PageMetrics m = metrics(config);
    return {m.width(), m.screen().height()};
}

} // namespace

TEST(SubpageGeometry, MeasuresPerFamilyAndOrientation)
{
    for (const Device &d : devices()) {
        const PageMetrics m = metrics(d.config);
        ASSERT_EQ(m.topInset(), d.topInset) << d.name;
        const SubpageGeometry g = SubpageGeometry::of(ChromeGeometry::of(m));
        EXPECT_EQ(g.wide, d.wide) << d.name;
        EXPECT_EQ(g.macBar, d.config.model.family == DeviceFamily::mac) << d.name;
        EXPECT_EQ(g.contentWidth, d.width) << d.name;
        EXPECT_EQ(g.screenHeight, d.height) << d.name;
        EXPECT_EQ(g.contentTop, d.contentTop) << d.name;
        EXPECT_EQ(g.bottomPadding, d.bottomPadding) << d.name;
        EXPECT_EQ(g.barHeight, d.barHeight) << d.name;
        EXPECT_EQ(g.buttonSize, d.button) << d.name;
        EXPECT_EQ(g.chevronSize, d.chevron) << d.name;
        EXPECT_EQ(g.buttonInset, d.buttonInset) << d.name;
        EXPECT_EQ(g.buttonTop, d.buttonTop) << d.name;
    }
}

// The same figures as laid-out frames of the real shell, with a version
// history page of one row inside.
TEST(SubpageShell, FramesPerFamily)
{
    Product p = product();
    VersionInfo version;
    version.versionDisplay = QStringLiteral("1.0");
    ios(p).versionHistory = QList<VersionInfo>{version};
    for (const Device &d : devices()) {
        Laid laid([=] { return shell(Subpage::versionHistory, p, d.config); }, kit::Proposal::of(screenOf(d.config)));
        EXPECT_EQ(laid.frame(QStringLiteral("subpage")), QRectF(0, 0, d.width, d.height)) << d.name;
        EXPECT_EQ(laid.frame(QStringLiteral("subpage.back")), QRectF(d.buttonInset, d.buttonTop, d.button, d.button)) << d.name;
        EXPECT_EQ(laid.frame(QStringLiteral("subpage.chevron")).height(), d.chevron) << d.name;
        const QRectF column = laid.frame(QStringLiteral("subpage.column"));
        EXPECT_EQ(column.top(), d.contentTop) << d.name;
        EXPECT_EQ(column.width(), d.width) << d.name;
        EXPECT_EQ(laid.frame(QStringLiteral("subpage.content")).bottom() - column.bottom(), d.bottomPadding) << d.name;
        if (d.config.model.family == DeviceFamily::mac) {
            EXPECT_EQ(laid.frame(QStringLiteral("subpage.bar")), QRectF(0, 0, d.width, 52));
            EXPECT_FALSE(laid.has(QStringLiteral("subpage.statusBar")));
            EXPECT_FALSE(laid.has(QStringLiteral("subpage.band")));
        } else {
            EXPECT_EQ(laid.frame(QStringLiteral("subpage.band")), QRectF(0, 0, d.width, d.barHeight)) << d.name;
            EXPECT_TRUE(laid.has(QStringLiteral("subpage.statusBar"))) << d.name;
        }
        // Wide layouts open the content with the large title, 12 above the page.
        EXPECT_EQ(laid.has(QStringLiteral("subpage.title")), d.wide) << d.name;
        if (d.wide) {
            const QRectF title = laid.frame(QStringLiteral("subpage.title"));
            EXPECT_EQ(title.top(), d.contentTop) << d.name;
            EXPECT_EQ(title.left(), metrics(d.config).margin()) << d.name;
            EXPECT_EQ(laid.frame(QStringLiteral("subpage.page")).top(), title.bottom() + 12) << d.name;
            // 34 points at the default text size (the fixed engine's line is the size).
            EXPECT_EQ(title.height(), 34) << d.name;
        } else {
            EXPECT_EQ(laid.frame(QStringLiteral("subpage.page")).top(), d.contentTop) << d.name;
        }
    }
}

TEST(SubpageShell, BarTitleOnNarrowLayoutsOnly)
{
    const Product p = product();
    // Phone: the title centred in a 44-point row level with the button, 72 in from each side.
    Laid phone([=] { return shell(Subpage::privacy, p, phone440()); }, kit::Proposal::of(screenOf(phone440())));
    const QRectF title = phone.frame(QStringLiteral("subpage.barTitle"));
    EXPECT_EQ(title.center().x(), 220);
    EXPECT_EQ(title.center().y(), 59 + 3 + 22);
    // "App Privacy" at 17 points, half an em per character, on one line.
    EXPECT_EQ(title.size(), QSizeF(11 * 8.5, 17));

    // A title longer than the bar stays on one line within 72 of each side.
    Product longName = p;
    longName.attributes.artistName = QString(200, QLatin1Char('x'));
    Laid cut([=] { return shell(Subpage::developer, longName, phone440()); }, kit::Proposal::of(screenOf(phone440())));
    const QRectF cutTitle = cut.frame(QStringLiteral("subpage.barTitle"));
    EXPECT_LE(cutTitle.width(), 440 - 2 * 72);
    EXPECT_EQ(cutTitle.height(), 17);

    // Unfolded Duo: the bar's title is empty, the large title wraps to at most two lines.
    Laid wide([=] { return shell(Subpage::developer, longName, duo(true)); }, kit::Proposal::of(screenOf(duo(true))));
    EXPECT_EQ(wide.frame(QStringLiteral("subpage.barTitle")).width(), 0);
    EXPECT_EQ(wide.frame(QStringLiteral("subpage.title")).height(), 2 * 34);
}

TEST(SubpageShell, TitlesInTheStoreLanguage)
{
    struct Case {
        Subpage page;
        const char *german;
        const char *english;
    };
    const Case cases[] = {
        {Subpage::versionHistory, "Versionsverlauf", "Version History"},
        {Subpage::privacy, "App-Datenschutz", "App Privacy"},
        {Subpage::reviews, "Bewertungen & Rezensionen", "Ratings & Reviews"},
        {Subpage::developer, "Nordlicht Studio", "Nordlicht Studio"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(SubpageView::title(c.page, data(product(true), phone440())), QString::fromUtf8(c.german));
        EXPECT_EQ(SubpageView::title(c.page, data(product(false), phone440())), QString::fromUtf8(c.english));
    }
    // No storefront language counts as German; no artist name gives the empty title.
    Product bare = product(false);
    bare.storefrontLanguage.reset();
    bare.attributes.artistName.reset();
    EXPECT_EQ(SubpageView::title(Subpage::reviews, data(bare, phone440())), QStringLiteral("Bewertungen & Rezensionen"));
    EXPECT_EQ(SubpageView::title(Subpage::developer, data(bare, phone440())), QString());
}

TEST(SubpageShell, EscapeAndTheBackButtonGoBack)
{
    for (const DeviceConfiguration &config : {phone440(), duo(true), pad(), mac()}) {
        int backs = 0;
        Laid laid([&backs, config] { return shell(Subpage::versionHistory, product(), config, [&backs] { ++backs; }); },
                  kit::Proposal::of(screenOf(config)));
        EXPECT_FALSE(laid.host->key(Qt::Key_Return));
        EXPECT_EQ(backs, 0);
        EXPECT_TRUE(laid.host->key(Qt::Key_Escape));
        EXPECT_EQ(backs, 1);
        EXPECT_EQ(laid.cursorOver(QStringLiteral("subpage.back")), Qt::PointingHandCursor);
        EXPECT_TRUE(laid.tap(QStringLiteral("subpage.back")));
        EXPECT_EQ(backs, 2);
        // The content does not go back.
        laid.host->tap(laid.frame(QStringLiteral("subpage.column")).center());
        EXPECT_EQ(backs, 2);
    }
}

TEST(SubpageShell, BackgroundAndTextColourPerAppearance)
{
    struct Case {
        DeviceConfiguration config;
        kit::ColorScheme scheme;
        QColor background;
    };
    const Case cases[] = {
        {phone440(), kit::ColorScheme::Light, QColor(255, 255, 255)},
        {phone440(), kit::ColorScheme::Dark, QColor(0, 0, 0)},
        {mac(), kit::ColorScheme::Light, QColor(255, 255, 255)},
        // The Mac page's own dark background, not black.
        {mac(), kit::ColorScheme::Dark, QColor(37, 36, 34)},
    };
    for (const Case &c : cases) {
        Options options;
        options.scheme = c.scheme;
        Laid laid([=] { return shell(Subpage::versionHistory, product(), c.config); }, kit::Proposal::of(screenOf(c.config)),
                  options);
        const QImage image = kit::renderHost(*laid.host, 1, Qt::magenta);
        // Below the bar, beside the content: the shell's background.
        EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() - 2).rgb(), c.background.rgb());
    }
}
