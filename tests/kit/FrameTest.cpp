/*
 * Lays out small view trees and compares the rectangles of their tagged views with numbers worked
 * out by hand. A KitFixture holds the tree, a proposal goes in, and the frames come back in a map
 * keyed by tag, so a view without a tag cannot be checked. Expected text sizes are plain
 * arithmetic: in the fixture a character is half the font size wide and a line is one font size
 * high. Layout must run before results are read; f.frames takes the proposal itself, while tests
 * that go through f.host call layout first.
 */
#include "KitFixture.h"
#include "kit/layout/FirstFitting.h"

#include <gtest/gtest.h>

using namespace kit;

namespace {

// The tag comes after the flexible frame, so the reported rectangle is the stretched cell and not
// the small symbol and text inside it. With both maxima infinite the cell takes whatever share the
// bar offers.
View tabItem(int i)
{
    return vstack(3, {symbol(QStringLiteral("star.fill")), text(QStringLiteral("Tab"))})
        .frame(FlexFrame{.maxWidth = infinity, .maxHeight = infinity})
        .tag(QStringLiteral("tab%1").arg(i));
}

} // namespace

// Equal flexible children split a stack evenly: with no spacing, 351 / 5 = 70.2 points for each
// item.
TEST(Frames, FiveTabItemsShareTheBar)
{
    // A phone 393 points wide: the bar is (393 - 42) x 62 and each item 70.2 wide.
    std::vector<View> items;
    for (int i = 0; i < 5; ++i)
        items.push_back(tabItem(i));
    KitFixture f(hstack(0, items).frame(393 - 42, 62).tag(QStringLiteral("bar")));
    // The proposal is the whole screen, yet the bar keeps its fixed 351 x 62 and is centred: x =
    // (393 - 351) / 2 = 21 and y = (852 - 62) / 2 = 395.
    f.host.layout(Proposal::of(393, 852));
    const auto frames = f.host.frames();
    // The root is centred on the 393 x 852 screen: 21 points either side.
    EXPECT_TRUE(nearlyEqual(frames[QStringLiteral("bar")], QRectF(21, 395, 351, 62)));
    for (int i = 0; i < 5; ++i) {
        const QRectF r = frames[QStringLiteral("tab%1").arg(i)];
        // 70.2 has no exact binary form, so the widths and the summed positions are compared with
        // a tolerance. The third item, for example, starts at 21 + 140.4 = 161.4.
        EXPECT_NEAR(r.width(), 70.2, 1e-9) << i;
        EXPECT_NEAR(r.x(), 21 + 70.2 * i, 1e-9) << i;
        EXPECT_NEAR(r.height(), 62, 1e-9) << i;
    }
}

// A fixed frame neither grows with its child nor shrinks it. The overflow is shared by both sides,
// which makes the child's origin negative: (100 - 166) / 2 = -33.
TEST(Frames, FixedFrameReportsItsOwnSizeAndCentresAnOverflowingChild)
{
    // Three 50-point blocks with spacing 8 need 166 points; the frame is 100 high.
    KitFixture f(vstack(8, {color(Qt::red).frame(40, 50).tag(QStringLiteral("a")), color(Qt::red).frame(40, 50),
                            color(Qt::red).frame(40, 50).tag(QStringLiteral("c"))})
                     .tag(QStringLiteral("column"))
                     .frame(120, 100)
                     .tag(QStringLiteral("frame")));
    const auto frames = f.frames(Proposal::unspecified());
    EXPECT_TRUE(nearlyEqual(frames[QStringLiteral("frame")], QRectF(0, 0, 120, 100)));
    // The column keeps its 166 points, centred: it starts 33 above the frame.
    EXPECT_TRUE(nearlyEqual(frames[QStringLiteral("column")], QRectF(40, -33, 40, 166)));
    // Blocks follow each other every 50 + 8 = 58 points, so the third starts at -33 + 2 * 58 = 83
    // and ends at 133, again 33 points outside the frame.
    EXPECT_TRUE(nearlyEqual(frames[QStringLiteral("a")], QRectF(40, -33, 40, 50)));
    EXPECT_TRUE(nearlyEqual(frames[QStringLiteral("c")], QRectF(40, 83, 40, 50)));
}

// One table row per layout rule. To add a rule, tag the views that matter and list their
// rectangles in root coordinates.
TEST(Frames, StackRules)
{
    struct Case {
        const char *name;
        View view;
        Proposal proposal;
        // Lists just the tags worth checking; other tagged views may exist without failing the
        // case.
        QMap<QString, QRectF> expected;
    };
    const auto t = [](const char *s) { return QString::fromLatin1(s); };
    // Centring explains several of the odd numbers. The 15 x 10 label in the 74 x 32 button sits
    // at ((74 - 15) / 2, (32 - 10) / 2) = (29.5, 11), and the 50-point fixedSize label in a 30 x
    // 40 frame at (-10, 15). Insets run top, leading, bottom, trailing: {1, 2, 3, 4} around 100 x
    // 40 gives 100 + 2 + 4 = 106 by 40 + 1 + 3 = 44, with the inner view at (2, 1).
    const std::vector<Case> cases = {
        {"spacer keeps its minimum of 8 when the row overflows",
         hstack(0, {color(Qt::red).frame(200, 10), spacer().tag(t("spacer")), color(Qt::red).frame(200, 10).tag(t("right"))}),
         Proposal::of(300, 10),
         {{t("spacer"), QRectF(200, 5, 8, 0)}, {t("right"), QRectF(208, 0, 200, 10)}}},
        {"spacer pushes to the trailing edge",
         hstack(0, {color(Qt::red).frame(20, 10), spacer(), color(Qt::red).frame(30, 10).tag(t("right"))}),
         Proposal::of(300, 10),
         {{t("right"), QRectF(270, 0, 30, 10)}}},
        {"default spacing is 8",
         hstack({color(Qt::red).frame(20, 10), color(Qt::red).frame(30, 10).tag(t("second"))}),
         Proposal::of(300, 10),
         {{t("second"), QRectF(28, 0, 30, 10)}}},
        {"negative padding shrinks the size",
         vstack(0, {color(Qt::red).frame(100, 40).padding(Edge::Vertical, -10).tag(t("padded")),
                    color(Qt::blue).frame(100, 10).tag(t("below"))}),
         Proposal::unspecified(),
         {{t("padded"), QRectF(0, 0, 100, 20)}, {t("below"), QRectF(0, 20, 100, 10)}}},
        {"padding grows the size",
         color(Qt::red).frame(100, 40).tag(t("inner")).padding(Insets{1, 2, 3, 4}).tag(t("outer")),
         Proposal::unspecified(),
         {{t("outer"), QRectF(0, 0, 106, 44)}, {t("inner"), QRectF(2, 1, 100, 40)}}},
        {"flexible frame with minimum sizes centres its child",
         text(t("Get")).font(Font::system(10)).tag(t("label")).frame(FlexFrame{.minWidth = 74, .minHeight = 32}).tag(t("button")),
         Proposal::of(300, 300),
         // "Get": 3 x 5 = 15 wide, 10 high.
         {{t("button"), QRectF(0, 0, 74, 32)}, {t("label"), QRectF(29.5, 11, 15, 10)}}},
        {"maxWidth infinity with leading alignment",
         text(t("ab"))
             .font(Font::system(10))
             .tag(t("label"))
             .frame(FlexFrame{.maxWidth = infinity, .alignment = Alignment::leading()})
             .tag(t("row")),
         Proposal::of(200, 50),
         {{t("row"), QRectF(0, 0, 200, 10)}, {t("label"), QRectF(0, 0, 10, 10)}}},
        {"layout priority sizes the title first",
         hstack(0, {text(t("aaaaaaaaaa")).font(Font::system(10)).lineLimit(1).tag(t("low")),
                    text(t("bbbbbbbbbb")).font(Font::system(10)).lineLimit(1).layoutPriority(1).tag(t("high"))}),
         Proposal::of(80, 20),
         // 80 points: the priority text takes its 50, the other is cut to 30.
         {{t("high"), QRectF(30, 0, 50, 10)}}},
        {"VStack leading alignment",
         vstack(HAlign::Leading, 0, {color(Qt::red).frame(50, 10).tag(t("a")), color(Qt::red).frame(100, 10)}),
         Proposal::unspecified(),
         {{t("a"), QRectF(0, 0, 50, 10)}}},
        {"VStack trailing alignment",
         vstack(HAlign::Trailing, 0, {color(Qt::red).frame(50, 10).tag(t("a")), color(Qt::red).frame(100, 10)}),
         Proposal::unspecified(),
         {{t("a"), QRectF(50, 0, 50, 10)}}},
        {"HStack top alignment",
         hstack(VAlign::Top, 4, {color(Qt::red).frame(10, 10).tag(t("a")), color(Qt::red).frame(10, 30)}),
         Proposal::unspecified(),
         {{t("a"), QRectF(0, 0, 10, 10)}}},
        {"HStack first text baseline: 20-point and 10-point text share a baseline",
         hstack(VAlign::FirstTextBaseline, 0,
                {text(t("Big")).font(Font::system(20)).tag(t("big")), text(t("small")).font(Font::system(10)).tag(t("small"))}),
         Proposal::unspecified(),
         // Baselines at 16 and 8: the small text starts 8 lower.
         {{t("big"), QRectF(0, 0, 30, 20)}, {t("small"), QRectF(30, 8, 25, 10)}}},
        {"ZStack bottom trailing",
         zstack(Alignment::bottomTrailing(), {color(Qt::red).frame(100, 50), color(Qt::red).frame(20, 10).tag(t("small"))}),
         Proposal::unspecified(),
         {{t("small"), QRectF(80, 40, 20, 10)}}},
        {"overlay takes the base size and aligns",
         color(Qt::red)
             .frame(100, 50)
             .overlay(color(Qt::blue).frame(20, 10).tag(t("badge")), Alignment::topTrailing())
             .tag(t("base")),
         Proposal::unspecified(),
         {{t("base"), QRectF(0, 0, 100, 50)}, {t("badge"), QRectF(80, 0, 20, 10)}}},
        {"background gets the base's size",
         text(t("abcd")).font(Font::system(10)).padding(5).background(color(Qt::blue).tag(t("bg"))),
         Proposal::unspecified(),
         {{t("bg"), QRectF(0, 0, 30, 20)}}},
        {"offset moves the frame but not the siblings",
         vstack(0, {color(Qt::red).frame(10, 10).offset(5, 7).tag(t("moved")), color(Qt::red).frame(10, 10).tag(t("next"))}),
         Proposal::unspecified(),
         {{t("moved"), QRectF(5, 7, 10, 10)}, {t("next"), QRectF(0, 10, 10, 10)}}},
        {"absent condition leaves no gap",
         vstack(10, {color(Qt::red).frame(10, 10), when(false, color(Qt::red).frame(10, 10).padding(Edge::Top, 34)),
                     color(Qt::red).frame(10, 10).tag(t("last"))}),
         Proposal::unspecified(),
         {{t("last"), QRectF(0, 20, 10, 10)}}},
        {"fixedSize proposes the ideal width",
         text(t("abcdefghij")).font(Font::system(10)).fixedSize(Axis::Horizontal).tag(t("label")).frame(30, 40),
         Proposal::unspecified(),
         {{t("label"), QRectF(-10, 15, 50, 10)}}},
    };
    for (const Case &c : cases) {
        // A new fixture per case keeps the layout of one tree from reaching the next.
        KitFixture f(c.view);
        const auto frames = f.frames(c.proposal);
        for (auto it = c.expected.begin(); it != c.expected.end(); ++it) {
            // Indexing a const QMap with an absent key yields an empty rectangle, which would read
            // like a wrong layout. Stopping here names the missing tag instead, but it also ends
            // the test, so later cases do not run.
            ASSERT_TRUE(frames.contains(it.key())) << c.name << ": no frame for " << it.key().toStdString();
            const QRectF got = frames[it.key()];
            EXPECT_TRUE(nearlyEqual(got, it.value())) << c.name << ": " << it.key().toStdString() << " at " << got.x() << ","
                                                      << got.y() << " " << got.width() << "x" << got.height();
        }
    }
}

// Pins the exact text of the dump: two spaces of indentation per level, and the tag in brackets on
// the view that carries it, not on a line of its own. A color shows up as a Rectangle.
TEST(Frames, TreeDumpNamesKindsPositionsAndSizes)
{
    KitFixture f(vstack(0, {color(Qt::red).frame(440, 956).tag(QStringLiteral("page"))}));
    f.host.layout(Proposal::of(440, 956));
    EXPECT_EQ(f.host.treeDump(), QStringLiteral("VStack at (0,0) size 440×956\n  Frame at (0,0) size 440×956 [page]\n"
                                                "    Rectangle at (0,0) size 440×956\n"));
}

// A text of 20 characters (10 pt each at 20 pt) needs 200 pt on one line;
// at 120 pt it takes two 20-pt lines. The first candidate is taken while it
// stays within 30 pt; otherwise the second, and only that one is placed.
TEST(Frames, FirstFittingTakesTheFirstViewWithinItsHeight)
{
    // Builds the candidates anew for each case, so both widths start from the same unplaced views.
    const auto candidates = [] {
        return firstFitting(30, {text(QStringLiteral("aaaaaaaaa aaaaaaaaaa")).font(Font::system(20)).tag(QStringLiteral("first")),
                                 color(Qt::red).frame(50, 60).tag(QStringLiteral("second"))});
    };
    const struct {
        const char *name;
        double width;
        const char *shown;
        // The second view is 60 high, above the limit of 30, and is still shown: the last
        // candidate is the fallback and need not fit.
        QSizeF size;
    } cases[] = {
        {"one line", 300, "first", {200, 20}},
        {"two lines", 120, "second", {50, 60}},
    };
    for (const auto &c : cases) {
        KitFixture f(candidates().frame(FlexFrame{.maxWidth = c.width}).tag(QStringLiteral("box")));
        // The height is left open, so the limit of 30 given to firstFitting is the one that
        // decides. At 300 the text is 20 high and fits; at 120 it is 40 high and does not.
        const auto frames = f.frames(Proposal{ProposedLength::definite(c.width), ProposedLength::unspecified()});
        const QString hidden =
            QLatin1String(c.shown) == QLatin1String("first") ? QStringLiteral("second") : QStringLiteral("first");
        // value() gives an empty rectangle for an absent tag, so a candidate that was not placed
        // fails here on its size.
        EXPECT_EQ(frames.value(QLatin1String(c.shown)).size(), c.size) << c.name;
        EXPECT_FALSE(frames.contains(hidden)) << c.name;
    }
}
