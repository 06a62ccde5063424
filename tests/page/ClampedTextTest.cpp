#include "page/ClampedText.h"

#include "kit/Dump.h"
#include "kit/Host.h"
#include "kit/Render.h"
#include "kit/text/TextEngine.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Every character 5 pt wide at size 10; a line is 10 pt high (ascent 8,
// descent 2), the line spacing 1.5 pt: one counted line is 11.5 pt.
const kit::FixedAdvanceTextEngine engine(0.5);

ClampedText clamped(const QString &text, int lines = 3)
{
    return ClampedText{text, lines, QStringLiteral("mehr"), 10, 100};
}

struct Hosted {
    std::unique_ptr<kit::Host> host;
    QRectF frame(const QString &tag) const
    {
        const QList<QRectF> all = kit::framesTagged(host->placed(), tag);
        return all.isEmpty() ? QRectF() : all.first();
    }
    void relayout() { host->layout(QSizeF(100, 1000)); }
};

Hosted hosted(const ClampedText &view)
{
    Hosted h{std::make_unique<kit::Host>([view] {
        return view.view().frame(
            kit::FlexFrame{.maxWidth = kit::infinity, .maxHeight = kit::infinity, .alignment = kit::Alignment::topLeading()});
    })};
    kit::Environment env;
    env.textEngine = &engine;
    h.host->setEnvironment(env);
    h.relayout();
    return h;
}

// The last line of the first text at or below `p`.
const kit::TextLine *lastLine(const kit::Placed &p)
{
    if (p.text && !p.text->lines.empty())
        return &p.text->lines.back();
    for (const kit::Placed &child : p.children) {
        if (const kit::TextLine *line = lastLine(child))
            return line;
    }
    return nullptr;
}

// The placed node carrying `tag`, none when nothing does.
const kit::Placed *tagged(const kit::Placed &p, const QString &tag)
{
    if (p.node && p.node->hasTag(tag))
        return &p;
    for (const kit::Placed &child : p.children) {
        if (const kit::Placed *found = tagged(child, tag))
            return found;
    }
    return nullptr;
}

// A frame as text, so that a failure shows the numbers.
std::string shown(const QRectF &r)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

} // namespace

TEST(ClampedTextTest, CollapsedTextDropsBlankLines)
{
    const struct {
        QString text, expected;
    } cases[] = {
        {"a\nb", "a\nb"}, {"a\n\nb", "a\nb"}, {"a\n \t\n\nb\n\nc", "a\nb\nc"}, {"a \n\nb", "a \nb"}, {"\n\n", "\n"}, {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ClampedText::collapsed(c.text), c.expected) << qPrintable(c.text);
}

TEST(ClampedTextTest, TruncationCountsLinesOfTheCollapsedText)
{
    EXPECT_DOUBLE_EQ(ClampedText::lineHeight(engine.metrics(kit::Font::system(10)), 10), 11.5);
    // Exactly lines × line height + 1 still fits; anything above does not.
    EXPECT_FALSE(ClampedText::exceeds(35.5, 3, 11.5));
    EXPECT_TRUE(ClampedText::exceeds(35.51, 3, 11.5));

    const QString longParagraph = QStringLiteral("aaaa ").repeated(20); // 5 lines at 100 pt
    const struct {
        const char *name;
        QString text;
        int lines;
        bool truncated;
    } cases[] = {
        {"three lines fit", "a\nb\nc", 3, false},      {"blank lines alone would overflow", "a\n\nb\n\nc", 3, false},
        {"four lines", "a\nb\nc\nd", 3, true},         {"empty", "", 1, false},
        {"wrapped paragraph", longParagraph, 3, true}, {"wrapped paragraph, room enough", longParagraph, 5, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(clamped(c.text, c.lines).truncated(engine), c.truncated) << c.name;
}

TEST(ClampedTextTest, TapUnfoldsTruncatedTextWithItsBlankLines)
{
    // Collapsed: 3 of the 5 lines (33 pt); unfolded: all 6 lines as delivered.
    for (const bool onLabel : {false, true}) {
        Hosted h = hosted(clamped("a\nb\nc\nd\n\ne"));
        const QRectF collapsed = h.frame("clamped.text");
        EXPECT_DOUBLE_EQ(collapsed.height(), 33);
        EXPECT_DOUBLE_EQ(collapsed.width(), 100);
        const QRectF more = h.frame("clamped.more");
        ASSERT_FALSE(more.isEmpty());
        // The last line "c" ends at a paragraph break; the label stands at
        // the trailing edge all the same.
        EXPECT_DOUBLE_EQ(more.right(), 100);
        EXPECT_DOUBLE_EQ(more.bottom(), 33);
        h.host->hover(collapsed.center());
        EXPECT_EQ(h.host->cursor(), Qt::PointingHandCursor);

        EXPECT_TRUE(h.host->tap(onLabel ? more.center() : QPointF(5, 5)));
        h.relayout();
        EXPECT_DOUBLE_EQ(h.frame("clamped.text").height(), 6 * 10 + 5 * 1.5);
        EXPECT_TRUE(h.frame("clamped.more").isEmpty());
        // Nothing folds it again.
        EXPECT_FALSE(h.host->tap(QPointF(5, 5)));
    }
}

TEST(ClampedTextTest, OnlyTheUnfoldedTextCanBeSelected)
{
    // Lines of 11.5 pt: "eins" 0..10, "zwei" from 11.5, "drei" from 23 (x 0..20).
    Hosted h = hosted(clamped("eins\nzwei\ndrei\n\nvier"));
    auto dragOver = [&](QPointF from, QPointF to) {
        h.host->drag(kit::DragPhase::Began, from, {});
        h.host->drag(kit::DragPhase::Moved, to, to - from);
        h.host->drag(kit::DragPhase::Ended, to, to - from);
    };
    dragOver({3, 5}, {12, 28});
    EXPECT_FALSE(h.host->textSelection());

    ASSERT_TRUE(h.host->tap(QPointF(5, 5)));
    h.relayout();
    dragOver({3, 5}, {12, 28});
    EXPECT_EQ(h.host->selectedText(), QStringLiteral("ins\nzwei\ndr"));
}

TEST(ClampedTextTest, FittingTextShowsNoLabelAndIgnoresTaps)
{
    Hosted h = hosted(clamped("a\n\nb\n\nc"));
    EXPECT_TRUE(h.frame("clamped.more").isEmpty());
    // Shown collapsed: three lines, no blank ones.
    EXPECT_DOUBLE_EQ(h.frame("clamped.text").height(), 33);
    h.host->hover(QPointF(5, 5));
    EXPECT_EQ(h.host->cursor(), Qt::ArrowCursor);
    EXPECT_FALSE(h.host->tap(QPointF(5, 5)));
}

TEST(ClampedTextTest, LabelColoursFollowSchemeAndEnvironment)
{
    const QColor red(200, 0, 0), green(0, 160, 0);
    const struct {
        const char *name;
        kit::ColorScheme scheme;
        std::optional<QColor> background, tint;
        QColor expectedBackground, expectedTint;
    } cases[] = {
        {"light", kit::ColorScheme::Light, std::nullopt, std::nullopt, Qt::white, QColor(0, 122, 255)},
        {"dark", kit::ColorScheme::Dark, std::nullopt, std::nullopt, Qt::black, QColor(10, 132, 255)},
        {"light, set", kit::ColorScheme::Light, red, green, red, green},
        {"dark, set", kit::ColorScheme::Dark, red, green, red, green},
    };
    for (const auto &c : cases) {
        const ClampedText view = clamped("a\nb\nc\nd");
        kit::Host host([view] {
            return view.view().frame(
                kit::FlexFrame{.maxWidth = kit::infinity, .maxHeight = kit::infinity, .alignment = kit::Alignment::topLeading()});
        });
        kit::Environment env;
        env.textEngine = &engine;
        env.colorScheme = c.scheme;
        env.textBackground = c.background;
        env.textTint = c.tint;
        host.setEnvironment(env);
        host.layout(QSizeF(100, 40));
        const QRectF label = kit::framesTagged(host.placed(), "clamped.more").value(0);
        ASSERT_FALSE(label.isEmpty()) << c.name;
        const QImage image = kit::renderHost(host, 4, Qt::magenta);
        // The 2 pt padding shows the background; the first letter box (from
        // 2 pt in, 7 pt above the baseline at 8 pt) shows the tint.
        const QPointF padding = label.topLeft() + QPointF(1, 9);
        const QPointF letter = label.topLeft() + QPointF(4, 4.5);
        EXPECT_EQ(image.pixelColor((padding * 4).toPoint()), c.expectedBackground) << c.name;
        EXPECT_EQ(image.pixelColor((letter * 4).toPoint()), c.expectedTint) << c.name;
    }
}

// Where the unfold label stands: at the bottom trailing corner of the full
// width the text takes, whatever the last visible line looks like, with the
// 28 pt fade just before it. A last line that ends a paragraph keeps its own
// ellipsis where the line ends; the fade then lies over empty space.
TEST(ClampedTextTest, LabelStandsAtTheBottomTrailingCorner)
{
    // At size 10 every character is 5 pt: "Mehr" and "more" with the 2 pt
    // padding are 22 pt wide, so both end at the 100 pt margin and start at
    // 78; three lines end at 3 × 10 + 2 × 1.5 = 33 pt.
    const QRectF label(78, 23, 22, 10), fade(50, 23, 28, 10);
    const QString full = QStringLiteral("aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk llll mmmm nnnn oooo");
    const QString shortLast = QStringLiteral("aaaa\nbbbb\ncccc.\n\ndddd");
    // Hebrew paragraphs: the page runs left to right, so its trailing corner
    // is the right one, wherever the text's own lines end.
    const QString rightToLeft = QString::fromUtf8("שלום\nעולם\nטוב.\n\nעוד");
    const struct {
        const char *name;
        QString text, more;
        bool truncated;
        // The cut last line's "…" stays in sight, before the fade.
        bool ellipsisShown;
    } cases[] = {
        {"last line runs to the margin, German", full, "Mehr", true, false},
        {"last line runs to the margin, English", full, "more", true, false},
        {"short last line ends a paragraph, German", shortLast, "Mehr", true, true},
        {"short last line ends a paragraph, English", shortLast, "more", true, true},
        {"just fits", "aaaaaaaaa bbbbbbbbbb ccccccccc dddddddddd eeeeeeeee ffffffffff", "Mehr", false, false},
        {"right-to-left, short last line", rightToLeft, "more", true, true},
    };
    for (const auto &c : cases) {
        ClampedText view = clamped(c.text);
        view.more = c.more;
        Hosted h = hosted(view);
        const QRectF text = h.frame("clamped.text");
        EXPECT_EQ(shown(text), shown(QRectF(0, 0, 100, 33))) << c.name;
        if (!c.truncated) {
            EXPECT_TRUE(h.frame("clamped.more").isEmpty()) << c.name;
            EXPECT_TRUE(h.frame("clamped.fade").isEmpty()) << c.name;
            continue;
        }
        const QRectF more = h.frame("clamped.more"), faded = h.frame("clamped.fade");
        EXPECT_EQ(shown(more), shown(label)) << c.name;
        EXPECT_EQ(shown(faded), shown(fade)) << c.name;

        const kit::Placed *body = tagged(h.host->placed(), QStringLiteral("clamped.text"));
        ASSERT_TRUE(body) << c.name;
        const kit::TextLine *last = lastLine(*body);
        ASSERT_TRUE(last && !last->pieces.empty()) << c.name;
        EXPECT_EQ(last->pieces.back().text, QStringLiteral("…")) << c.name;
        const double ellipsisEnd = last->width; // the text starts at x 0
        EXPECT_EQ(ellipsisEnd <= faded.left() && ellipsisEnd <= more.left(), c.ellipsisShown)
            << c.name << ": the ellipsis ends at " << ellipsisEnd;
    }
}
