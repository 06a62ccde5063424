/*
 * Lays out the fixed bars around a product page (status bar, top buttons, compact bar, tab bar)
 * for phone, iPad, Mac and Duo geometries and checks where their parts land. The tests build a
 * view inside WidgetFixture::layOut, propose a size for it, and read the resulting rectangles back
 * by tag. Expected values are points worked out from the geometry's width and top inset, so a
 * changed measure in a bar has to be matched here. One test also taps the laid-out host to see
 * which layer receives the click.
 */
#include "iphone/CompactBar.h"
#include "page/StatusBar.h"
#include "page/TabBar.h"
#include "page/TopButtons.h"

#include "../page/WidgetFixture.h"

#include <gtest/gtest.h>

namespace {

// Works on a copy of the standard phone, so the width and the other measures stay those of
// WidgetFixture::phone() and a differing result can come from the inset alone.
ChromeGeometry phoneWithInset(double topInset)
{
    ChromeGeometry g = WidgetFixture::phone();
    g.topInset = topInset;
    return g;
}

// The tolerance absorbs rounding in positions that come from halving or subtracting fractions. The
// label tells which table row failed, since the reported location is the same for all of them.
void expectRect(const QRectF &got, const QRectF &expected, const char *what)
{
    EXPECT_NEAR(got.left(), expected.left(), 1e-6) << what;
    EXPECT_NEAR(got.top(), expected.top(), 1e-6) << what;
    EXPECT_NEAR(got.width(), expected.width(), 1e-6) << what;
    EXPECT_NEAR(got.height(), expected.height(), 1e-6) << what;
}

} // namespace

TEST(ChromeLayoutTest, StatusBarPhoneForm)
{
    const struct {
        const char *name;
        ChromeGeometry geometry;
        double rowTop;
        // A home-button phone's row fills its 20-pt status area, clear of
        // the top buttons 3 pt below it.
        double rowHeight;
    } cases[] = {
        {"sensor housing, T 59", WidgetFixture::phone(), 10.5, 44},
        {"no sensor housing, T 20", phoneWithInset(20), 0, 20},
        {"unfolded Duo, T 32", WidgetFixture::unfoldedDuo(), 0, 44},
        {"Mac", WidgetFixture::mac(), 0, 44},
    };
    for (const auto &c : cases) {
        const ChromeGeometry g = c.geometry;
        // The computed numbers are checked before the placed row, so a failure shows whether the
        // calculation or the placement moved.
        EXPECT_DOUBLE_EQ(StatusBar::phoneLayout(g).topPadding, c.rowTop) << c.name;
        EXPECT_DOUBLE_EQ(StatusBar::phoneLayout(g).height, c.rowHeight) << c.name;
        // A real date is passed in on purpose: with an empty string, the check below that no date
        // appears would prove little. The 200-pt proposal is higher than the row, so the row has
        // to keep its own height.
        const auto laid = WidgetFixture::layOut([g] { return StatusBar(g, Qt::black, QStringLiteral("Di. 9. Jan.")).view(); },
                                                QSizeF(g.screen.width(), 200));
        expectRect(laid.frame("statusbar.row"), QRectF(0, c.rowTop, g.width(), c.rowHeight), c.name);
        // The phone form never shows the date.
        EXPECT_TRUE(laid.all("statusbar.date").isEmpty()) << c.name;
    }

    // 393 pt: a 78.6 pt time frame shifted 8.253 pt left after 23.58 pt of
    // padding; a 94.32 pt symbol group before 12.576 pt of padding.
    const StatusBar::PhoneLayout l = StatusBar::phoneLayout(WidgetFixture::phone());
    // As shares of the 393-pt width these are 0.2, 0.021, 0.06, 0.24 and 0.032; for example 393 ×
    // 0.06 = 23.58.
    EXPECT_NEAR(l.timeWidth, 78.6, 1e-9);
    EXPECT_NEAR(l.timeShift, 8.253, 1e-9);
    EXPECT_NEAR(l.leadingPadding, 23.58, 1e-9);
    EXPECT_NEAR(l.symbolsWidth, 94.32, 1e-9);
    EXPECT_NEAR(l.trailingPadding, 12.576, 1e-9);
    const auto laid =
        WidgetFixture::layOut([] { return StatusBar(WidgetFixture::phone(), Qt::black, QString()).view(); }, QSizeF(393, 200));
    // Both centred on the 44 pt row that starts 10.5 pt down.
    const QRectF time = laid.frame("statusbar.time");
    // The shift is taken off after the padding: 23.58 − 8.253 = 15.327.
    EXPECT_NEAR(time.left(), 23.58 - 8.253, 1e-9);
    EXPECT_NEAR(time.width(), 78.6, 1e-9);
    EXPECT_NEAR(time.center().y(), 32.5, 1e-9);
    const QRectF symbols = laid.frame("statusbar.symbols");
    // Counted back from the right edge: 393 − 12.576 − 94.32 = 286.104.
    EXPECT_NEAR(symbols.left(), 393 - 12.576 - 94.32, 1e-9);
    EXPECT_NEAR(symbols.width(), 94.32, 1e-9);
    EXPECT_NEAR(symbols.center().y(), 32.5, 1e-9);
}

TEST(ChromeLayoutTest, StatusBarPadFormAndClicksPassThrough)
{
    const auto laid = WidgetFixture::layOut(
        [] { return StatusBar(WidgetFixture::pad(), Qt::black, QStringLiteral("Tue Jan 9")).view(); }, QSizeF(1032, 200));
    expectRect(laid.frame("statusbar.row"), QRectF(0, 0, 1032, 24), "pad row");
    const QRectF time = laid.frame("statusbar.time");
    const QRectF date = laid.frame("statusbar.date");
    EXPECT_DOUBLE_EQ(time.left(), 14);
    // The date is measured from the time's right edge, because the width of the time depends on
    // its text.
    EXPECT_NEAR(date.left(), time.right() + 6, 1e-9);

    // The white layer beneath carries the tap handler, so this turns true only if the status bar
    // lets the click through. The tap goes to the middle of the time, where the bar has content
    // that could catch it.
    bool below = false;
    const auto stacked = WidgetFixture::layOut(
        [&below] {
            return kit::zstack(kit::Alignment::top(), {kit::color(Qt::white).onTap([&below] { below = true; }),
                                                       StatusBar(WidgetFixture::phone(), Qt::black, QString()).view()});
        },
        QSizeF(393, 200));
    EXPECT_TRUE(stacked.host->tap(stacked.frame("statusbar.time").center()));
    EXPECT_TRUE(below);
}

TEST(ChromeLayoutTest, TopButtonsPerFamily)
{
    const struct {
        const char *name;
        ChromeGeometry geometry;
        // With T 59 the phone's circles start 3 pt below the inset (62), with T 24 the iPad's
        // start 4 pt below it (28).
        double size, side, top;
    } cases[] = {
        {"phone T 59", WidgetFixture::phone(), 44, 20, 62},
        {"iPad T 24", WidgetFixture::pad(), 38, 8, 28},
        {"Mac", WidgetFixture::mac(), 44, 40, 3},
    };
    for (const auto &c : cases) {
        const ChromeGeometry g = c.geometry;
        // Light and dark variants must share one geometry, so both are held to the same
        // rectangles.
        for (const bool light : {false, true}) {
            const auto laid = WidgetFixture::layOut([g, light] { return TopButtons(g, light).view(); }, QSizeF(g.width(), 300));
            const QList<QRectF> circles = laid.all("topbuttons.circle");
            ASSERT_EQ(circles.size(), 2) << c.name;
            expectRect(circles[0], QRectF(c.side, c.top, c.size, c.size), c.name);
            // The second circle mirrors the first; on the phone it starts at 393 − 20 − 44 = 329.
            expectRect(circles[1], QRectF(g.width() - c.side - c.size, c.top, c.size, c.size), c.name);
        }
    }
}

TEST(ChromeLayoutTest, CompactBar)
{
    Product p;
    p.attributes.name = QStringLiteral("App");
    const PageData data(p, WidgetFixture::choice(DeviceFamily::iPhone), StoreStrings(true));
    const auto laid = WidgetFixture::layOut([data] { return CompactBar(data, WidgetFixture::phone()).view(); }, QSizeF(393, 400));
    expectRect(laid.frame("compactbar.bar"), QRectF(0, 0, 393, 116), "bar");
    // The icon is centred across the bar at 176.5. Its vertical centre is 64 + 20 = 84, the back
    // button's 62 + 22 = 84.
    expectRect(laid.frame("compactbar.icon"), QRectF((393 - 40) / 2.0, 64, 40, 40), "icon");
    expectRect(laid.frame("compactbar.back"), QRectF(20, 62, 44, 44), "back");
    const QRectF get = laid.frame("compactbar.get");
    // The width has a lower bound only, since the label may widen the button; the right edge stays
    // fixed, so it grows to the left.
    EXPECT_GE(get.width(), 90);
    EXPECT_DOUBLE_EQ(get.right(), 393 - 20);
    // All three share one centre line.
    EXPECT_DOUBLE_EQ(get.center().y(), 84);
    EXPECT_EQ(CompactBar::layout(WidgetFixture::mac()).barHeight, 57);
}

TEST(ChromeLayoutTest, TabBarPerFamily)
{
    EXPECT_EQ(TabBar::titles(true), (QStringList{"Heute", "Spiele", "Apps", "Arcade", "Suchen"}));
    EXPECT_EQ(TabBar::titles(false), (QStringList{"Today", "Games", "Apps", "Arcade", "Search"}));

    // The infinite maximum frame takes up the whole proposed screen, so the alignment decides
    // whether the bar is held to the top or the bottom edge.
    auto placed = [](ChromeGeometry g, kit::Alignment alignment) {
        return WidgetFixture::layOut(
            [g, alignment] {
                return TabBar(StoreStrings(false), g)
                    .view()
                    .frame(kit::FlexFrame{.maxWidth = kit::infinity, .maxHeight = kit::infinity, .alignment = alignment});
            },
            g.screen);
    };

    // Phone: 351 × 62, 21 above the bottom, five items of 70.2.
    const auto phone = placed(WidgetFixture::phone(), kit::Alignment::bottom());
    // The bar keeps 21 pt at the sides too: 393 − 2 × 21 = 351, and its top is at 769.
    expectRect(phone.frame("tabbar.bar"), QRectF(21, 852 - 21 - 62, 351, 62), "phone bar");
    const QList<QRectF> items = phone.all("tabbar.item");
    ASSERT_EQ(items.size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(items[i].width(), 70.2, 1e-9);
    // The last item is the selected one, and its highlight is 4 pt smaller on each side: 70.2 − 8
    // = 62.2 wide.
    expectRect(phone.frame("tabbar.selection"), items[4].adjusted(4, 4, -4, -4), "selection");

    // Unfolded Duo: 380 × 44 at top inset + 2.
    const auto duo = placed(WidgetFixture::unfoldedDuo(), kit::Alignment::top());
    expectRect(duo.frame("tabbar.bar"), QRectF((669 - 380) / 2.0, 34, 380, 44), "duo bar");

    // iPad: text tabs 38 high at top inset + 4, centred.
    const auto pad = placed(WidgetFixture::pad(), kit::Alignment::top());
    const QRectF bar = pad.frame("tabbar.bar");
    EXPECT_DOUBLE_EQ(bar.top(), 28);
    EXPECT_DOUBLE_EQ(bar.height(), 38);
    EXPECT_NEAR(bar.center().x(), 516, 1e-9);
    // Four here against five on the phone: the search tab has its own tag, tabbar.selected, and is
    // measured separately below.
    EXPECT_EQ(pad.all("tabbar.item").size(), 4);
    const QRectF search = pad.frame("tabbar.selected");
    EXPECT_EQ(search.size(), QSizeF(44, 32));
    EXPECT_NEAR(search.right(), bar.right() - 6, 1e-9);
}
