/*
 * Checks a full-screen media pager, first through its static functions with plain numbers, then as
 * a view laid out in a host that takes drags, keys, wheel scrolls and taps. The view tests cannot
 * ask the gallery for its index, so they read it from the frames tagged "gallery.page": the
 * current page is the one whose left edge lies at the 39 pt side inset of the phone. After an
 * input the host is laid out again before frames are read. State lives in the host, so inputs sent
 * to one host build on each other and their order matters.
 */
#include "page/ScreenshotGallery.h"

#include "WidgetFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

using WidgetFixture::artwork;

namespace {

// Two videos (no playable address: no player in tests) and three screenshots.
MediaChoice media(DeviceFamily family = DeviceFamily::iPhone)
{
    MediaChoice c = WidgetFixture::choice(family);
    c.videos = {WidgetFixture::video(1290, 2796, std::nullopt), WidgetFixture::video(1290, 2796, std::nullopt)};
    // All five items have the same size, so every page is equally wide; the wheel test relies on
    // this for its fixed step from page to page. Valid indices are 0 to 4.
    c.screenshots = {artwork(1290, 2796), artwork(1290, 2796), artwork(1290, 2796)};
    return c;
}

} // namespace

TEST(ScreenshotGalleryTest, MeasuresAndPageSizes)
{
    const auto phone = ScreenshotGallery::measures(WidgetFixture::phone());
    // The close button test puts the top inset at 59, since 62 is inset + 3. 59 + 66 gives this
    // 125, and the Mac below has the bare 66.
    EXPECT_DOUBLE_EQ(phone.top, 125);
    EXPECT_DOUBLE_EQ(phone.bottomReserve, 44);
    EXPECT_DOUBLE_EQ(phone.sideInset, 39);
    EXPECT_TRUE(phone.narrow);
    const auto duo = ScreenshotGallery::measures(WidgetFixture::unfoldedDuo());
    EXPECT_FALSE(duo.narrow);
    EXPECT_DOUBLE_EQ(duo.sideInset, 60);
    EXPECT_DOUBLE_EQ(duo.bottomReserve, 32);
    const auto mac = ScreenshotGallery::measures(WidgetFixture::mac());
    EXPECT_DOUBLE_EQ(mac.top, 66);
    // The Mac width is what the sidebar leaves over: the close button test lays out 1280 pt and
    // gets a gallery of 1060, so 220 go to the sidebar.
    EXPECT_DOUBLE_EQ(mac.width, 1060);

    // The page takes the smaller of the width the height allows and the width between the side
    // insets, then its height follows from the shape: 315 × 2796 / 1290 = 682.74 and 315 × 1290 /
    // 2796 = 145.33. A missing side gives no ratio to divide by, hence the square.
    const struct {
        const char *name;
        qint64 w, h;
        double width, height;
    } cases[] = {
        // min((852 − 125 − 44) × 1290 / 2796, 393 − 78) = min(315.1…, 315)
        {"phone screenshot", 1290, 2796, 315, 682.74},
        {"landscape shot limited by width", 2796, 1290, 315, 145.33},
        {"zero size gives a square page", 0, 0, 315, 315},
        {"zero height gives a square page", 1290, 0, 315, 315},
        // Absurd store sizes are laid out at 10:1 and 1:10 at most:
        // (852 − 125 − 44) ÷ 10 wide, and 315 wide.
        {"1 x 10^12", 1, 1'000'000'000'000, 68.3, 683},
        {"10^12 x 1", 1'000'000'000'000, 1, 315, 31.5},
    };
    for (const auto &c : cases) {
        const QSizeF size = ScreenshotGallery::pageSize(c.w, c.h, phone);
        // The expected sizes are rounded to two decimals, so an exact comparison would fail.
        EXPECT_NEAR(size.width(), c.width, 0.01) << c.name;
        EXPECT_NEAR(size.height(), c.height, 0.01) << c.name;
    }
}

TEST(ScreenshotGalleryTest, PagingBounds)
{
    // The upper bound is count - 1, so 7 of 5 becomes 4. An empty gallery yields 0 although no
    // item 0 exists, so a caller must still check for emptiness before indexing. A bare std::clamp
    // would not do here: with count 0 its upper bound of -1 lies below the lower one, which is
    // undefined.
    const struct {
        int index, count, expected;
    } clamps[] = {{3, 5, 3}, {-1, 5, 0}, {7, 5, 4}, {0, 0, 0}, {5, 0, 0}};
    for (const auto &c : clamps)
        EXPECT_EQ(ScreenshotGallery::clampIndex(c.index, c.count), c.expected) << c.index << "/" << c.count;

    // The length of the drag decides whether to page, the sign of its horizontal part decides
    // where to. {-20, -15} is 25 long and counts although it moves only 20 sideways; {-10, 5} is
    // about 11.2 long and does not. A horizontal part of zero is not leftward, so {0, 30} goes
    // back.
    const struct {
        const char *name;
        int current;
        QPointF drag;
        int expected;
    } drags[] = {
        {"left moves on", 3, {-30, 0}, 4},
        {"right moves back", 3, {30, 0}, 2},
        {"straight down moves back", 3, {0, 30}, 2},
        {"diagonal of 25 pt counts", 3, {-20, -15}, 4},
        {"shorter than 24 pt stays", 3, {-10, 5}, 3},
        {"last page stays", 4, {-40, 0}, 4},
        {"first page stays", 0, {40, 0}, 0},
    };
    for (const auto &c : drags)
        EXPECT_EQ(ScreenshotGallery::pageAfterDrag(c.current, c.drag, 5), c.expected) << c.name;
}

TEST(ScreenshotGalleryTest, OpensAtStartPagesByDragAndClampsTheIndex)
{
    const MediaChoice c = media();
    // The start index may lie outside the media: 99 shows the last of five pages and -2 the first.
    const struct {
        int start, shown;
    } cases[] = {{3, 3}, {0, 0}, {99, 4}, {-2, 0}};
    for (const auto &k : cases) {
        const auto laid = WidgetFixture::layOut(
            [c, k] { return ScreenshotGallery(c, k.start, WidgetFixture::phone(), QString(), {}).view(); }, QSizeF(393, 852));
        QList<QRectF> pages = laid.all("gallery.page");
        // Stops here on a wrong count, because the lines below index the list with k.shown.
        ASSERT_EQ(pages.size(), 5);
        // The current page starts at the side inset, below the top reserve.
        EXPECT_NEAR(pages[k.shown].left(), 39, 1e-9) << k.start;
        EXPECT_NEAR(pages[k.shown].top(), 125, 1e-9) << k.start;
        EXPECT_NEAR(pages[k.shown].width(), 315, 1e-9);
    }

    // One host serves all four drags below, so they form a chain: 3 goes to 4, stays at 4 because
    // it is the last, returns to 3, and stays there after a drag of only 10 pt.
    const auto laid = WidgetFixture::layOut([c] { return ScreenshotGallery(c, 3, WidgetFixture::phone(), QString(), {}).view(); },
                                            QSizeF(393, 852));
    // Performs a whole drag around a fixed point and returns the index of the page that then lies
    // at the side inset. If the row came to rest between pages, no page matches and -1 fails the
    // expectation.
    auto dragAndShown = [&](QPointF translation) {
        const QPointF at(200, 400);
        laid.host->drag(kit::DragPhase::Began, at, QPointF());
        laid.host->drag(kit::DragPhase::Ended, at + translation, translation);
        laid.host->layout(QSizeF(393, 852));
        const QList<QRectF> pages = laid.all("gallery.page");
        for (int i = 0; i < pages.size(); ++i) {
            if (std::abs(pages[i].left() - 39) < 1e-9)
                return i;
        }
        return -1;
    };
    EXPECT_EQ(dragAndShown({-40, 0}), 4);
    EXPECT_EQ(dragAndShown({-40, 0}), 4);
    EXPECT_EQ(dragAndShown({40, 0}), 3);
    EXPECT_EQ(dragAndShown({10, 0}), 3);
}

TEST(ScreenshotGalleryTest, ArrowKeysPageBackAndForthWithinTheItems)
{
    const MediaChoice c = media();
    const auto laid = WidgetFixture::layOut([c] { return ScreenshotGallery(c, 3, WidgetFixture::phone(), QString(), {}).view(); },
                                            QSizeF(393, 852));
    // The presses run in this order on one host that opens at 3, so each expected page depends on
    // the presses before it. The repeated Right at 4 and Left at 0 check that paging stops at the
    // ends and does not wrap around.
    const struct {
        Qt::Key key;
        int shown;
    } presses[] = {{Qt::Key_Right, 4}, {Qt::Key_Right, 4}, {Qt::Key_Left, 3}, {Qt::Key_Left, 2},
                   {Qt::Key_Left, 1},  {Qt::Key_Left, 0},  {Qt::Key_Left, 0}, {Qt::Key_Right, 1}};
    for (const auto &p : presses) {
        // The key counts as handled even at an end, where the page stays the same.
        EXPECT_TRUE(laid.host->key(p.key));
        laid.host->layout(QSizeF(393, 852));
        EXPECT_NEAR(laid.all("gallery.page")[p.shown].left(), 39, 1e-9) << p.shown;
    }
}

TEST(ScreenshotGalleryTest, IndexIsClampedWhenTheMediaShrink)
{
    // The media are shared, not copied into the builder, so the test can change them under a
    // gallery that keeps its state.
    auto current = std::make_shared<MediaChoice>(media());
    const auto laid = WidgetFixture::layOut(
        [current] { return ScreenshotGallery(*current, 4, WidgetFixture::phone(), QString(), {}).view(); }, QSizeF(393, 852));
    EXPECT_NEAR(laid.all("gallery.page")[4].left(), 39, 1e-9);

    // Same gallery (same state), now with two items: the last one shows.
    current->screenshots.clear();
    // Changing the shared media tells the host nothing; it has to be invalidated before the next
    // layout.
    laid.host->invalidate();
    laid.host->layout(QSizeF(393, 852));
    const QList<QRectF> pages = laid.all("gallery.page");
    ASSERT_EQ(pages.size(), 2);
    // The stored position is still 4, beyond the two videos left, and is clamped to 2 - 1 = 1.
    EXPECT_NEAR(pages[1].left(), 39, 1e-9);

    // No media at all: an empty pager, still drawn.
    current->videos.clear();
    laid.host->invalidate();
    laid.host->layout(QSizeF(393, 852));
    EXPECT_TRUE(laid.all("gallery.page").isEmpty());
    // The close button must survive an empty gallery, or there would be no button to leave it
    // with.
    EXPECT_FALSE(laid.frame("gallery.close").isEmpty());
}

TEST(ScreenshotGalleryTest, CloseButtonAndEscapeClose)
{
    // Counts calls, not just whether one came: the tap must bring it to 1 and Escape to 2, so an
    // input that closes twice fails.
    int closed = 0;
    const MediaChoice c = media();
    const auto laid = WidgetFixture::layOut(
        [c, &closed] { return ScreenshotGallery(c, 0, WidgetFixture::phone(), QString(), [&closed] { ++closed; }).view(); },
        QSizeF(393, 852));
    // 44 pt circle, margin from the trailing edge, top inset + 3 below the top.
    const QRectF button = laid.frame("gallery.close");
    EXPECT_EQ(button, QRectF(393 - 20 - 44, 62, 44, 44));
    laid.host->hover(button.center());
    EXPECT_EQ(laid.host->cursor(), Qt::PointingHandCursor);
    // Only the presence of a help text is checked, not its wording.
    EXPECT_FALSE(laid.host->helpText().isEmpty());
    EXPECT_TRUE(laid.host->tap(button.center()));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(laid.host->key(Qt::Key_Escape));
    EXPECT_EQ(closed, 2);
    // A key the gallery has no use for is reported as not handled.
    EXPECT_FALSE(laid.host->key(Qt::Key_Space));

    // The gallery fills the screen; on the Mac it leaves out the sidebar.
    EXPECT_EQ(laid.frame("gallery"), QRectF(0, 0, 393, 852));
    const auto onMac = WidgetFixture::layOut([c] { return ScreenshotGallery(c, 0, WidgetFixture::mac(), QString(), {}).view(); },
                                             QSizeF(1280, 800));
    // Only the size is compared, so the gallery's place inside the 1280 pt window is left open.
    EXPECT_EQ(onMac.frame("gallery").size(), QSizeF(1060, 800));
}

TEST(ScreenshotGalleryTest, WheelScrollRestsOnTheNearestPageAndBecomesThePosition)
{
    // Phone: pages 315 pt wide and 17 apart behind 39 pt of margin, so page i
    // rests at offset 332 i (the last one, 1328, is where the row ends).
    const MediaChoice c = media();
    // Half a step is 166, which decides the resting page: 200 is past it and goes on, 150 is not
    // and falls back. From page 3 the row starts at 996, and 996 - 170 = 826 is 162 from page 2
    // but 170 from page 3.
    const struct {
        const char *name;
        int start;
        double delta;
        int shown;
    } cases[] = {
        {"stops nearer the next page", 0, 200, 1},
        {"stops nearer the page it left", 0, 150, 0},
        {"back by more than half a page", 3, -170, 2},
        {"a long scroll past the end rests on the last page", 1, 5000, 4},
        {"past the start rests on the first page", 2, -5000, 0},
    };
    for (const auto &k : cases) {
        const auto laid = WidgetFixture::layOut(
            [c, k] { return ScreenshotGallery(c, k.start, WidgetFixture::phone(), QString(), {}).view(); }, QSizeF(393, 852));
        const QPointF at(200, 400);
        ASSERT_TRUE(laid.host->scroll(at, {k.delta, 0})) << k.name;
        laid.host->layout(QSizeF(393, 852));
        // While the wheel moves, the row follows it point for point.
        const double moved = std::clamp(332.0 * k.start + k.delta, 0.0, 1328.0) - 332.0 * k.start;
        EXPECT_NEAR(laid.all("gallery.page")[k.start].left(), 39 - moved, 1e-9) << k.name;

        // Ends the scroll, which lets the row move from wherever the wheel left it to a page.
        laid.host->settleScrolls();
        laid.host->layout(QSizeF(393, 852));
        EXPECT_NEAR(laid.all("gallery.page")[k.shown].left(), 39, 1e-9) << k.name;
        EXPECT_NEAR(laid.all("gallery.page")[k.shown].top(), 125, 1e-9) << k.name;

        // The settled page is the gallery's position now: a drag to the left
        // pages on from it, not from where the gallery opened.
        laid.host->drag(kit::DragPhase::Began, at, QPointF());
        laid.host->drag(kit::DragPhase::Ended, at - QPointF(40, 0), QPointF(-40, 0));
        laid.host->layout(QSizeF(393, 852));
        // In the case that scrolls back from 3 to 2, this expects 3; a gallery that still counted
        // from its opening page would show 4.
        const int next = std::min(k.shown + 1, 4);
        EXPECT_NEAR(laid.all("gallery.page")[next].left(), 39, 1e-9) << k.name;
    }
}

TEST(ScreenshotGalleryTest, UpAndDownWheelLeavesThePagerAlone)
{
    const MediaChoice c = media();
    const auto laid = WidgetFixture::layOut([c] { return ScreenshotGallery(c, 2, WidgetFixture::phone(), QString(), {}).view(); },
                                            QSizeF(393, 852));
    // A purely vertical scroll is refused, not merely ignored. Page 2 lies in the middle, so a
    // wrong move in either direction would show.
    EXPECT_FALSE(laid.host->scroll({200, 400}, {0, 300}));
    laid.host->settleScrolls();
    laid.host->layout(QSizeF(393, 852));
    EXPECT_NEAR(laid.all("gallery.page")[2].left(), 39, 1e-9);
}
