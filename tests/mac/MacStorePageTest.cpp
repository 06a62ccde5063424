#include "mac/MacStorePage.h"

#include "MacFixture.h"
#include "kit/Render.h"
#include "kitwidgets/KitWidget.h"
#include "page/PageEnvironment.h"
#include "subpages/SubpageView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace MacFixture;

namespace {

// A rated app with four landscape screenshots: the ratings link sits below
// the first screen, so the page must scroll to reach it.
Product ratedProduct()
{
    Product p = macProduct();
    p.attributes.userRating = UserRating{4.3, 212, QList<qint64>{9, 7, 18, 41, 137}};
    return p;
}

const QRectF kSidebar(0, 0, 220, 800);
const QRectF kPageArea(220, 0, 1060, 800);

void scrollTo(Laid &laid, double offset, double from = 0)
{
    laid.host->scroll(QPointF(700, 400), QPointF(0, offset - from));
    laid.relayout();
}

} // namespace

TEST(MacStorePage, TopBarTurnsCompactOnlyPastTheThreshold)
{
    const struct {
        double offset;
        bool compact;
    } cases[] = {{-40, false}, {0, false}, {150, false}, {150.01, true}, {600, true}};
    for (const auto &c : cases)
        EXPECT_EQ(MacStorePage::isCompact(c.offset), c.compact) << c.offset;

    // The same rule in the window, scrolled by the pointer.
    Laid laid = window(ratedProduct(), macChoice(0, 4));
    EXPECT_TRUE(laid.has("mac.topBar.full"));
    const double headerTop = laid.frame("mac.header").top();
    scrollTo(laid, 150);
    EXPECT_DOUBLE_EQ(laid.frame("mac.header").top(), headerTop - 150);
    EXPECT_TRUE(laid.has("mac.topBar.full"));
    EXPECT_FALSE(laid.has("mac.topBar.price"));
    scrollTo(laid, 150.01, 150);
    ASSERT_TRUE(laid.has("mac.topBar.compact"));
    EXPECT_TRUE(laid.has("mac.topBar.price"));
    EXPECT_TRUE(laid.has("mac.topBar.title"));
    EXPECT_EQ(laid.frame("mac.topBar"), QRectF(220, 0, 1060, 52));
}

TEST(MacStorePage, CompactBarFadesOverAnEaseOutWhileTheContentFollowsTheScroll)
{
    Laid laid = window(ratedProduct(), macChoice(0, 4), true);
    kit::ManualClock clock;
    laid.host->setClock(&clock);
    const double headerTop = laid.frame("mac.header").top();
    const QString layers[] = {"mac.topBar.fill", "mac.topBar.title", "mac.topBar.price"};
    const auto shown = [&laid](const QString &tag) { return laid.host->shown().value(tag); };

    // One step from 140 to 170 crosses the threshold: the layers fade in
    // over 0.15 s while the content stands at 170 from the first moment.
    scrollTo(laid, 140);
    clock.set(10);
    scrollTo(laid, 170, 140);
    for (const double t : {0.0, 0.0375, 0.075, 0.1125, 0.15}) {
        clock.set(10 + t);
        EXPECT_DOUBLE_EQ(shown("mac.header").frame.top(), headerTop - 170) << t;
        for (const QString &layer : layers) {
            ASSERT_TRUE(laid.host->shown().contains(layer)) << layer.toStdString() << " at " << t;
            EXPECT_NEAR(shown(layer).opacity, kit::curveValue(kit::Curve::EaseOut, t / 0.15), 1e-9)
                << layer.toStdString() << " at " << t;
        }
        // The bar and its circles stay where they are, opaque.
        EXPECT_EQ(shown("mac.topBar").frame, QRectF(220, 0, 1060, 52)) << t;
        EXPECT_EQ(shown("mac.topBar.circle").frame, laid.frame("mac.topBar.circle")) << t;
        EXPECT_EQ(shown("mac.topBar.circle").opacity, 1) << t;
    }
    // A step in the middle of the fade moves the content at once, too.
    clock.set(11);
    scrollTo(laid, 20, 170);
    clock.set(11.05);
    scrollTo(laid, 60, 20);
    EXPECT_DOUBLE_EQ(shown("mac.header").frame.top(), headerTop - 60);
    // Back across the threshold the layers fade out, leaving the tree at the end.
    for (const QString &layer : layers) {
        EXPECT_FALSE(laid.has(layer)) << layer.toStdString();
        EXPECT_NEAR(shown(layer).opacity, 1 - kit::curveValue(kit::Curve::EaseOut, 0.05 / 0.15), 1e-9) << layer.toStdString();
    }
    clock.set(11.15);
    for (const QString &layer : layers)
        EXPECT_FALSE(laid.host->shown().contains(layer)) << layer.toStdString();
}

TEST(MacStorePage, PictureMidFadeShowsTheBarFadingOverContentAtRest)
{
    // With the real fonts, 0.03 s (a fifth of the fade) after a step across the
    // threshold: the bar's band is still fading in while the content below
    // already stands where it ends. With VITROLAN_SCREENSHOT_DIR set the
    // pictures before, during and after the fade are kept for a look.
    kit::Host host([] { return MacStorePage{ratedProduct(), macChoice(0, 4), false}.view(); });
    kit::ManualClock clock;
    host.setClock(&clock);
    host.setEnvironment(kit::Environment{});
    const QSizeF window(1280, 800);
    host.layout(window);
    host.scroll(QPointF(700, 400), QPointF(0, 140));
    host.layout(window);
    const QImage before = kit::renderHost(host, 1, Qt::white);
    clock.set(10);
    host.scroll(QPointF(700, 400), QPointF(0, 30));
    host.layout(window);
    clock.set(10.03);
    const QImage middle = kit::renderHost(host, 1, Qt::white);
    clock.set(10.2);
    const QImage after = kit::renderHost(host, 1, Qt::white);
    const QRect bar(220, 0, 1060, 52);
    const auto band = [&bar](const QImage &image) { return image.copy(bar); };
    EXPECT_NE(band(middle), band(after));
    // The content below the bar stands still through the fade.
    const QRect below(220, 60, 1060, 700);
    EXPECT_EQ(middle.copy(below), after.copy(below));

    const QString kept = qEnvironmentVariable("VITROLAN_SCREENSHOT_DIR");
    if (!kept.isEmpty()) {
        before.save(kept + QStringLiteral("/mac-bar-0-full.png"));
        middle.save(kept + QStringLiteral("/mac-bar-1-mid-fade.png"));
        after.save(kept + QStringLiteral("/mac-bar-2-compact.png"));
    }
}

TEST(MacStorePage, WindowPutsThePageAreaBesideTheSidebar)
{
    Laid laid = window(ratedProduct());
    EXPECT_EQ(laid.frame("mac.sidebar"), kSidebar);
    EXPECT_EQ(laid.frame("mac.pageArea"), kPageArea);
    EXPECT_EQ(laid.frame("mac.topBar"), QRectF(220, 0, 1060, 52));
    // The content starts 62 points down, inside its 40-point side padding.
    EXPECT_EQ(laid.frame("mac.header.icon"), QRectF(260, 62, 114, 114));
    EXPECT_EQ(laid.frame("mac.content").width(), 1060);
    // Window buttons and the account row at the ends of the sidebar.
    EXPECT_EQ(laid.frame("mac.sidebar.buttons").topLeft(), QPointF(20, 20));
    EXPECT_EQ(laid.frame("mac.sidebar.account").topLeft(), QPointF(0, 728));
    EXPECT_EQ(laid.frame("mac.sidebar.account").height(), 72);
    EXPECT_EQ(laid.frame("mac.sidebar.search"), QRectF(10, 54, 200, 30));
}

TEST(MacStorePage, SubpageCoversOnlyThePageAreaAtTheSmallTextSize)
{
    Laid laid = window(ratedProduct(), macChoice(0, 4));
    scrollTo(laid, 300);
    ASSERT_TRUE(laid.has("mac.topBar.compact"));
    const QRectF ratingsLink = laid.all("mac.section.link").first();
    ASSERT_TRUE(kPageArea.contains(ratingsLink.center())) << "the ratings link is on screen";
    const double headerTop = laid.frame("mac.header").top();

    ASSERT_TRUE(laid.host->tap(ratingsLink.center()));
    laid.relayout();
    EXPECT_EQ(laid.frame("mac.subpage"), kPageArea);
    EXPECT_FALSE(laid.has("mac.topBar"));
    EXPECT_EQ(laid.frame("mac.sidebar"), kSidebar);
    EXPECT_EQ(laid.texts("subpage.title"), QStringList{"Ratings & Reviews"});

    // The sub-page's title is set at the small in-device size, whatever the canvas sets.
    const auto titleHeight = [](IOSTextSize size) {
        const MacStorePage page{ratedProduct(), macChoice(), false};
        const SubpageView shell{Subpage::reviews, page.data(), page.metrics(), {}};
        Laid alone = layOut([shell, size] { return PageEnvironment::withIOSTextSize(shell.view(), size); }, true);
        return alone.frame("subpage.title").height();
    };
    EXPECT_DOUBLE_EQ(laid.frame("subpage.title").height(), titleHeight(IOSTextSize(IOSTextSize::small)));
    EXPECT_NE(titleHeight(IOSTextSize(IOSTextSize::small)), titleHeight(IOSTextSize(IOSTextSize::large)));

    // Escape goes back: the compact bar returns at the same scroll position.
    ASSERT_TRUE(laid.host->key(Qt::Key_Escape));
    laid.relayout();
    EXPECT_FALSE(laid.has("mac.subpage"));
    EXPECT_TRUE(laid.has("mac.topBar.compact"));
    EXPECT_DOUBLE_EQ(laid.frame("mac.header").top(), headerTop);
}

TEST(MacStorePage, GalleryCoversOnlyThePageAreaAndClosesWithEscape)
{
    Laid laid = window(ratedProduct(), macChoice(1, 2));
    ASSERT_TRUE(laid.tap("mac.tile"));
    EXPECT_EQ(laid.frame("mac.gallery"), kPageArea);
    EXPECT_EQ(laid.frame("mac.sidebar"), kSidebar);
    // The close button sits 14 points in from the area's top trailing corner.
    EXPECT_EQ(laid.frame("mac.gallery.close"), QRectF(1280 - 14 - 34, 14, 34, 34));
    ASSERT_TRUE(laid.host->key(Qt::Key_Escape));
    laid.relayout();
    EXPECT_FALSE(laid.has("mac.gallery"));
    EXPECT_TRUE(laid.has("mac.topBar.full"));
}

TEST(MacStorePage, GalleryStepsWithTheArrowKeysOfTheWindow)
{
    // A video (16:10), a square and a portrait screenshot: each item's box
    // has its own size, so the box tells which item shows.
    MediaChoice choice = macChoice(1, 0);
    choice.screenshots = {artwork(1000, 1000), artwork(1320, 2868)};
    const Product product = ratedProduct();
    kit::KitWidget widget([product, choice] {
        return MacStorePage{product, choice, false}.view().environment([](kit::Environment &e) {
            e.textEngine = &fixedEngine();
            e.staticRendering = true;
        });
    });
    widget.resize(1280, 800);
    widget.grab();
    const QPointF tile = widget.host().frames().value(QStringLiteral("mac.tile")).center();
    QMouseEvent press(QEvent::MouseButtonPress, tile, widget.mapToGlobal(tile), Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, tile, widget.mapToGlobal(tile), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(&widget, &press);
    QApplication::sendEvent(&widget, &release);
    widget.grab();
    const auto box = [&] { return widget.host().frames().value(QStringLiteral("mac.gallery.box")).size(); };
    ASSERT_EQ(box(), QSizeF(920, 575));
    const auto press_key = [&](int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&widget, &event);
        widget.grab();
    };
    press_key(Qt::Key_Left); // nothing before the first item
    EXPECT_EQ(box(), QSizeF(920, 575));
    press_key(Qt::Key_Right);
    EXPECT_EQ(box(), QSizeF(680, 680));
    press_key(Qt::Key_Up); // up and down do nothing
    EXPECT_EQ(box(), QSizeF(680, 680));
    press_key(Qt::Key_Right);
    press_key(Qt::Key_Right); // held at the last item
    EXPECT_NEAR(box().width(), 680.0 * 1320 / 2868, 1e-9);
    EXPECT_DOUBLE_EQ(box().height(), 680);
    press_key(Qt::Key_Escape);
    EXPECT_FALSE(widget.host().frames().contains(QStringLiteral("mac.gallery")));
}

TEST(MacStorePage, StoreTextsFollowTheStoreLanguage)
{
    const struct {
        std::optional<QString> language;
        bool german;
        const char *search;
    } cases[] = {
        {QStringLiteral("de-AT"), true, "Suchen"},
        {QStringLiteral("DE-at"), true, "Suchen"},
        {QStringLiteral("en-GB"), false, "Search"},
        {std::nullopt, true, "Suchen"},
    };
    for (const auto &c : cases) {
        const Product p = macProduct(c.language);
        EXPECT_EQ((MacStorePage{p, macChoice(), false}.data().strings().german()), c.german) << c.search;
        const Laid laid = window(p);
        EXPECT_TRUE(laid.texts("mac.sidebar.search").contains(QString::fromUtf8(c.search))) << c.search;
        // The account row reads the same in both languages.
        EXPECT_EQ(laid.texts("mac.sidebar.account"), QStringList{"Apple Account"});
    }
}

TEST(MacStorePage, FullLengthHasTheSidebarAsTallAsTheContent)
{
    Product p = ratedProduct();
    osx(p).editorialBadgeInfo = EditorialBadge{QStringLiteral("Editors’ Choice")};
    osx(p).editorialNotes = TextBlock{QStringLiteral("A note.")};
    const Laid laid = fullLength(p, macChoice(0, 3));
    const QSizeF size = laid.host->rootSize();
    EXPECT_EQ(size.width(), 1280);
    EXPECT_GT(size.height(), 800);
    EXPECT_EQ(laid.frame("mac.sidebar"), QRectF(0, 0, 220, size.height()));
    EXPECT_EQ(laid.frame("mac.sidebar.account").bottom(), size.height());
    EXPECT_EQ(laid.frame("mac.header.icon").topLeft(), QPointF(260, 62));
    EXPECT_EQ(laid.frame("mac.content").bottom(), size.height());
    for (const char *tag : {"mac.topBar", "mac.scroll", "mac.subpage", "mac.gallery"})
        EXPECT_FALSE(laid.has(tag)) << tag;
    // The editorial card stands; no review card (nothing is requested in a still page).
    EXPECT_TRUE(laid.has("mac.editorial"));
    EXPECT_FALSE(laid.has("mac.review"));
}

TEST(MacStorePage, GalleryClosesWhenItsMediaGoAway)
{
    // A live page (its tasks run) of an app without ratings: nothing is requested.
    MediaChoice choice = macChoice(0, 2);
    Laid laid = layOut([&choice] { return MacStorePage{macProduct(), choice, false}.view(); }, true, true);
    ASSERT_TRUE(laid.tap("mac.tile"));
    ASSERT_TRUE(laid.has("mac.gallery"));
    // The media go away: nothing to show, and the gallery is closed…
    choice = macChoice(0, 0);
    laid.host->invalidate();
    laid.relayout();
    EXPECT_FALSE(laid.has("mac.gallery"));
    EXPECT_FALSE(laid.host->key(Qt::Key_Right)) << "no gallery takes the arrow keys";
    // …so media coming back do not open it again by themselves.
    choice = macChoice(0, 2);
    laid.host->invalidate();
    laid.relayout();
    EXPECT_FALSE(laid.has("mac.gallery"));
}
