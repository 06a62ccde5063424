#include "WindowFixture.h"

#include "CaseName.h"
#include "kit/Dump.h"

namespace {

// Input reaches the page of every family through the window: the wheel over
// the tile scrolls the page, a click on a section's link opens its sub-page
// and Escape closes it again. Driven as a user drives it: the family from its
// shortcut, the page through the tile's widget.
struct FamilyInput {
    const char *name;
    Qt::Key shortcut;    // with Ctrl
    const char *opener;  // the tag of a section link that opens a sub-page
    const char *tile;    // the tag of a media tile
    const char *gallery; // the tag of the full-screen gallery
};

const FamilyInput kFamilies[] = {
    {"iPhone", Qt::Key_1, "whatsNew.title", "strip.tile", "page.gallery"},
    {"Duo", Qt::Key_2, "whatsNew.title", "strip.tile", "page.gallery"},
    {"iPad", Qt::Key_3, "ipad.whatsNew.title", "ipad.tile", "page.gallery"},
    {"Mac", Qt::Key_4, "mac.section.link", "mac.tile", "mac.gallery"},
};

class PageInputTest : public WindowFixture, public ::testing::WithParamInterface<FamilyInput> {
protected:
    kit::KitWidget *device() const { return tiles().first()->device(); }
    QRectF frameOf(const QString &tag) const
    {
        kit::KitWidget *d = device();
        d->host().layout(QSizeF(d->size()) / d->zoom());
        return d->host().frames().value(tag);
    }
    void turnWheel(QPointF at, int delta) { wheel(device(), (at * device()->zoom()).toPoint(), delta, Qt::NoModifier); }
    void clickAt(QPointF at) { QTest::mouseClick(device(), Qt::LeftButton, {}, (at * device()->zoom()).toPoint()); }

    // Shows the family's page of the demo app in one tile.
    void showFamily(Qt::Key shortcut)
    {
        openDemoApp();
        QTest::keyClick(window.get(), shortcut, Qt::ControlModifier);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return canvas()->state() == CanvasState::stage && tiles().size() == 1 && tiles().first()->spec().item.product;
            },
            kPatience));
        ASSERT_TRUE(QTest::qWaitFor([&] { return frameOf(QString::fromLatin1(GetParam().opener)).isValid(); }, kPatience))
            << "the page shows no " << GetParam().opener;
    }
};

TEST_P(PageInputTest, WheelScrollsAndALinkOpensASubpageThatEscapeCloses)
{
    const FamilyInput family = GetParam();
    const QString opener = QString::fromLatin1(family.opener);
    showFamily(family.shortcut);
    ASSERT_FALSE(HasFatalFailure());

    const QRectF screen = frameOf(QStringLiteral("screen"));
    const double before = frameOf(opener).y();
    turnWheel(screen.center(), -120);
    const double after = frameOf(opener).y();
    EXPECT_LT(after, before) << "one wheel step scrolls the page";

    // Scroll on until the link is in view, then click it where the tile shows it.
    QRectF link = frameOf(opener);
    for (int turn = 0; turn < 30 && link.bottom() > screen.bottom() - 40; ++turn) {
        turnWheel(screen.center(), -120);
        link = frameOf(opener);
    }
    ASSERT_LT(link.bottom(), screen.bottom());
    ASSERT_FALSE(frameOf(QStringLiteral("subpage")).isValid());
    clickAt(link.center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return frameOf(QStringLiteral("subpage")).isValid(); }, kPatience))
        << "the click opened no sub-page";

    // Escape goes where the keyboard is: to the tile the click focused.
    ASSERT_EQ(QApplication::focusWidget(), device());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frameOf(QStringLiteral("subpage")).isValid(); }, kPatience))
        << "Escape left the sub-page open";
    EXPECT_NEAR(frameOf(opener).y(), link.y(), 0.5) << "the page keeps its scroll position under the sub-page";
}

// A click on a media tile opens the full-screen gallery; Escape closes it.
TEST_P(PageInputTest, AMediaTileOpensTheGalleryThatEscapeCloses)
{
    const FamilyInput family = GetParam();
    showFamily(family.shortcut);
    ASSERT_FALSE(HasFatalFailure());
    const QString gallery = QString::fromLatin1(family.gallery);
    // The first tile of the strip, scrolled into view.
    const QRectF screen = frameOf(QStringLiteral("screen"));
    const auto firstTile = [&] {
        frameOf(QStringLiteral("screen"));
        const QList<QRectF> tiles = kit::framesTagged(device()->host().placed(), QString::fromLatin1(family.tile));
        return tiles.isEmpty() ? QRectF() : tiles.first();
    };
    QRectF tile = firstTile();
    for (int turn = 0; turn < 20 && tile.isValid() && tile.bottom() > screen.bottom() - 60; ++turn) {
        turnWheel(screen.center(), -120);
        tile = firstTile();
    }
    ASSERT_TRUE(screen.contains(tile)) << "no media tile in view";
    clickAt(tile.center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return frameOf(gallery).isValid(); }, kPatience)) << "the click opened no gallery";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frameOf(gallery).isValid(); }, kPatience)) << "Escape left the gallery open";
}

// With the tile focused (a click beside the device), the keys scroll the page
// as a desktop scroll view does.
TEST_P(PageInputTest, KeysScrollThePageOfTheFocusedTile)
{
    const QString opener = QString::fromLatin1(GetParam().opener);
    showFamily(GetParam().shortcut);
    ASSERT_FALSE(HasFatalFailure());
    QTest::mouseClick(device(), Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_EQ(QApplication::focusWidget(), device());

    const double top = frameOf(opener).y();
    const auto moved = [&] { return top - frameOf(opener).y(); };
    QTest::keyClick(device(), Qt::Key_Down);
    EXPECT_NEAR(moved(), 40, 0.5) << "a line";
    QTest::keyClick(device(), Qt::Key_PageDown);
    const double paged = moved();
    EXPECT_GT(paged, 200) << "a screenful";
    QTest::keyClick(device(), Qt::Key_Space);
    EXPECT_GT(moved(), paged);
    QTest::keyClick(device(), Qt::Key_End);
    const double end = moved();
    QTest::keyClick(device(), Qt::Key_PageDown);
    EXPECT_NEAR(moved(), end, 0.5) << "the end is the end";
    QTest::keyClick(device(), Qt::Key_Home);
    EXPECT_NEAR(moved(), 0, 0.5);
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, PageInputTest, ::testing::ValuesIn(kFamilies), CaseName());

// The Mac page's top bar turns compact once the content is scrolled past
// 150 points, and full again when it comes back to the top.
using MacPageInputTest = PageInputTest;

TEST_P(MacPageInputTest, TopBarTurnsCompactPastItsThreshold)
{
    showFamily(GetParam().shortcut);
    ASSERT_FALSE(HasFatalFailure());
    const QString content = QStringLiteral("mac.header.titleBlock");
    const QRectF screen = frameOf(QStringLiteral("screen"));
    const double top = frameOf(content).y();
    EXPECT_TRUE(frameOf(QStringLiteral("mac.topBar.full")).isValid());
    for (int turn = 0; turn < 10 && top - frameOf(content).y() <= 150; ++turn)
        turnWheel(screen.center(), -120);
    ASSERT_GT(top - frameOf(content).y(), 150);
    EXPECT_TRUE(frameOf(QStringLiteral("mac.topBar.compact")).isValid());
    EXPECT_FALSE(frameOf(QStringLiteral("mac.topBar.full")).isValid());
    for (int turn = 0; turn < 10 && frameOf(content).y() < top; ++turn)
        turnWheel(screen.center(), 120);
    EXPECT_NEAR(frameOf(content).y(), top, 0.5);
    EXPECT_TRUE(frameOf(QStringLiteral("mac.topBar.full")).isValid());
}

// The switch to the compact bar fades in over 0.15 s (the tile's clock held
// by hand); with VITROLAN_SCREENSHOT_DIR set, the tile is kept mid-fade and
// with a sub-page opened by a click, for a look.
TEST_P(MacPageInputTest, CompactBarFadesInAndASubpageCoversThePageArea)
{
    showFamily(GetParam().shortcut);
    ASSERT_FALSE(HasFatalFailure());
    kit::ManualClock clock;
    device()->host().setClock(&clock);
    const QString kept = qEnvironmentVariable("VITROLAN_SCREENSHOT_DIR");
    const QRectF screen = frameOf(QStringLiteral("screen"));
    for (int turn = 0; turn < 10 && !frameOf(QStringLiteral("mac.topBar.compact")).isValid(); ++turn)
        turnWheel(screen.center(), -120);
    ASSERT_TRUE(frameOf(QStringLiteral("mac.topBar.compact")).isValid());
    clock.advance(0.075);
    const double midway = device()->host().shown().value(QStringLiteral("mac.topBar.title")).opacity;
    EXPECT_GT(midway, 0.05);
    EXPECT_LT(midway, 0.95);
    if (!kept.isEmpty())
        device()->grab().save(kept + QStringLiteral("/mac-compact-bar-midfade.png"));
    clock.advance(0.1);
    EXPECT_DOUBLE_EQ(device()->host().shown().value(QStringLiteral("mac.topBar.title")).opacity, 1);

    // A section link opens its sub-page over the page area; the sidebar stays beside it.
    QRectF link = frameOf(QStringLiteral("mac.section.link"));
    for (int turn = 0; turn < 30 && link.bottom() > screen.bottom() - 40; ++turn) {
        turnWheel(screen.center(), -120);
        link = frameOf(QStringLiteral("mac.section.link"));
    }
    clickAt(link.center());
    frameOf(QStringLiteral("screen")); // the sub-page's move starts with this layout
    clock.advance(1);
    const QRectF area = frameOf(QStringLiteral("mac.pageArea"));
    ASSERT_TRUE(frameOf(QStringLiteral("mac.subpage")).isValid());
    EXPECT_EQ(frameOf(QStringLiteral("mac.subpage")), area);
    EXPECT_LT(frameOf(QStringLiteral("mac.sidebar")).right(), area.left() + 0.5);
    if (!kept.isEmpty())
        device()->grab().save(kept + QStringLiteral("/mac-subpage.png"));
}

// The Mac page's scroll bar: its thumb, dragged with the mouse in the tile,
// scrolls the page.
TEST_P(MacPageInputTest, DraggingTheScrollBarScrollsThePage)
{
    showFamily(GetParam().shortcut);
    ASSERT_FALSE(HasFatalFailure());
    const QString content = QStringLiteral("mac.header.titleBlock");
    const QRectF scroller = frameOf(QStringLiteral("mac.scroll"));
    const double top = frameOf(content).y();
    // The thumb stands at the top of the track, 3 points in from the edge.
    const QPoint thumb = ((scroller.topRight() + QPointF(-5, 12)) * device()->zoom()).toPoint();
    const QPoint down = thumb + QPoint(0, 60);
    QTest::mousePress(device(), Qt::LeftButton, {}, thumb);
    QTest::mouseMove(device(), thumb + QPoint(0, 30));
    QTest::mouseMove(device(), down);
    QTest::mouseRelease(device(), Qt::LeftButton, {}, down);
    EXPECT_GT(top - frameOf(content).y(), 60 / device()->zoom()) << "the content moves further than the thumb";
    EXPECT_TRUE(frameOf(QStringLiteral("mac.topBar.compact")).isValid());
}

INSTANTIATE_TEST_SUITE_P(Mac, MacPageInputTest, ::testing::Values(kFamilies[3]), CaseName());

} // namespace
