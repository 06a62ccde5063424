#include "KitFixture.h"

#include "kit/text/TextSelection.h"
#include "kitwidgets/KitWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <gtest/gtest.h>

using namespace kit;

namespace {

// With the fixed engine at size 10 every UTF-16 unit is 5 pt wide (a surrogate
// pair: 10 pt on its first unit) and a line is 10 pt high.
SelectableText laidOut(const QString &s, double width, double lineSpacing = 0, HAlign alignment = HAlign::Leading)
{
    const std::vector<TextRun> runs{TextRun{s, std::nullopt, std::nullopt}};
    TextParams params;
    params.font = Font::system(10);
    params.lineSpacing = lineSpacing;
    params.alignment = alignment;
    const TextLayoutResult layout =
        layoutText(KitFixture::fixedEngine(), runs, params, ProposedLength::unspecified(), ProposedLength::unspecified());
    return selectableText(KitFixture::fixedEngine(), runs, params, layout, width);
}

void expectRects(const std::vector<QRectF> &actual, const std::vector<QRectF> &expected, const char *name)
{
    ASSERT_EQ(actual.size(), expected.size()) << name;
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_TRUE(nearlyEqual(actual[i], expected[i])) << name << " rect " << i;
}

QImage paint(Host &host)
{
    const QSizeF size = host.rootSize();
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    host.paint(painter, QRectF(QPointF(), size));
    return image;
}

bool tinted(QColor c)
{
    return c.blue() > c.red() + 20;
}

} // namespace

TEST(TextSelection, IndexAtPointSnapsToCharactersAndClusters)
{
    // Line 0 "ab cd" [0, 5) at y 0..10; line 1 "ef😀g" from 6: e 0..5, f 5..10,
    // the emoji (units 8 and 9) 10..20, g 20..25; the text ends at 11.
    const SelectableText t = laidOut(QStringLiteral("ab cd\nef\U0001F600g"), 100);
    const struct {
        const char *name;
        QPointF point;
        int index;
    } cases[] = {
        {"start", {0, 5}, 0},
        {"first half of a", {2, 5}, 0},
        {"second half of a", {3, 5}, 1},
        {"before the space's middle", {12, 5}, 2},
        {"past the line's end", {90, 5}, 5},
        {"second line start", {1, 15}, 6},
        {"second half of e", {3, 15}, 7},
        {"first half of the emoji", {13, 15}, 8},
        {"second half of the emoji", {17, 15}, 10},
        {"past the last line", {90, 15}, 11},
        {"above the text", {50, -5}, 0},
        {"below the text", {3, 40}, 11},
    };
    for (const auto &c : cases)
        EXPECT_EQ(textIndexAt(t, c.point), c.index) << c.name;

    // No point anywhere lands inside a surrogate pair or an emoji with a skin tone.
    const QString joined = QStringLiteral("x\U0001F44D\U0001F3FDy\U0001F600");
    const SelectableText u = laidOut(joined, 100);
    for (double x = -2; x < 60; x += 0.5) {
        const int i = textIndexAt(u, QPointF(x, 5));
        EXPECT_TRUE(i == 0 || i == 1 || i == 5 || i == 6 || i == 8) << "x " << x << " gave " << i;
    }

    // Centred text: the stops move with the line.
    const SelectableText centred = laidOut(QStringLiteral("ab"), 100, 0, HAlign::Center);
    EXPECT_EQ(textIndexAt(centred, QPointF(44, 5)), 0);
    EXPECT_EQ(textIndexAt(centred, QPointF(48, 5)), 1);
    EXPECT_EQ(textIndexAt(centred, QPointF(53, 5)), 2);
}

TEST(TextSelection, WordAtPointIsTheWordUnderIt)
{
    const SelectableText t = laidOut(QStringLiteral("ab cd\nef gh"), 100);
    const struct {
        const char *name;
        QPointF point;
        std::pair<int, int> word;
    } cases[] = {
        {"first half of a", {3, 5}, {0, 2}},      {"second half of b", {9, 5}, {0, 2}}, {"the space", {12, 5}, {2, 3}},
        {"past the line's end", {90, 5}, {3, 5}}, {"before the line", {-5, 5}, {0, 2}}, {"second line", {17, 15}, {9, 11}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(wordAt(t, c.point), c.word) << c.name;
}

TEST(TextSelection, RectanglesCoverEachSelectedLine)
{
    const SelectableText t = laidOut(QStringLiteral("ab cd\nef\U0001F600g"), 100);
    // Blank line between two paragraphs, 2 pt line spacing: lines at 0, 12, 24.
    const SelectableText blank = laidOut(QStringLiteral("a\n\nb"), 100, 2);
    const struct {
        const char *name;
        const SelectableText &text;
        int from, to;
        std::vector<QRectF> rects;
    } cases[] = {
        {"inside one line", t, 1, 2, {{5, 0, 5, 10}}},
        {"reversed range", t, 2, 1, {{5, 0, 5, 10}}},
        {"empty range", t, 3, 3, {}},
        {"over the line break", t, 3, 8, {{15, 0, 85, 10}, {0, 10, 10, 10}}},
        {"ends where the next line starts", t, 3, 6, {{15, 0, 85, 10}}},
        {"whole emoji", t, 8, 10, {{10, 10, 10, 10}}},
        {"through a blank line", blank, 0, 4, {{0, 0, 100, 12}, {0, 12, 100, 12}, {0, 24, 5, 10}}},
    };
    for (const auto &c : cases)
        expectRects(selectionRects(c.text, c.from, c.to), c.rects, c.name);
}

TEST(TextSelection, DragInHostSelectsAndTapsStillWork)
{
    int taps = 0;
    int drags = 0;
    bool showText = true;
    QString content = QStringLiteral("hello world");
    Host host([&] {
        return vstack(HAlign::Leading, 0,
                      {when(showText, text(content).textSelection(true).tag(QStringLiteral("selectable"))),
                       text(QStringLiteral("plain")).tag(QStringLiteral("plain")).onDrag([&](DragPhase, QPointF) { ++drags; }),
                       color(Qt::red).frame(20, 20).tag(QStringLiteral("button")).onTap([&] { ++taps; })})
            .font(Font::system(10));
    });
    Environment env;
    env.textEngine = &KitFixture::fixedEngine();
    host.setEnvironment(env);
    host.layout(QSizeF(100, 100));
    const QPointF origin = host.frames().value(QStringLiteral("selectable")).topLeft();
    auto dragFrom = [&](QPointF from, QPointF to) {
        host.drag(DragPhase::Began, origin + from, {});
        host.drag(DragPhase::Moved, origin + to, to - from);
        host.drag(DragPhase::Ended, origin + to, to - from);
    };

    dragFrom({3, 5}, {33, 5});
    EXPECT_EQ(host.selectedText(), QStringLiteral("ello w"));
    // Backwards from the last character's second half: the anchor stays where the drag began.
    dragFrom({54, 5}, {28, 5});
    EXPECT_EQ(host.selectedText(), QStringLiteral("world"));

    // Painted behind the glyphs (below the fixed engine's boxes), never in still renders.
    host.layout(QSizeF(100, 100));
    const QImage shown = paint(host);
    EXPECT_TRUE(tinted(shown.pixelColor((origin + QPointF(37, 9)).toPoint())));
    EXPECT_FALSE(tinted(shown.pixelColor((origin + QPointF(17, 9)).toPoint())));
    Environment still = env;
    still.staticRendering = true;
    host.setEnvironment(still);
    host.layout(QSizeF(100, 100));
    EXPECT_FALSE(tinted(paint(host).pixelColor((origin + QPointF(37, 9)).toPoint())));
    host.setEnvironment(env);
    host.layout(QSizeF(100, 100));
    ASSERT_EQ(host.selectedText(), QStringLiteral("world"));

    // A tap elsewhere fires and clears; a drag on plain text goes to its handler.
    EXPECT_TRUE(host.tap(host.frames().value(QStringLiteral("button")).center()));
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(host.textSelection());
    const QPointF plain = host.frames().value(QStringLiteral("plain")).center();
    EXPECT_TRUE(host.drag(DragPhase::Began, plain, {}));
    host.drag(DragPhase::Ended, plain + QPointF(10, 0), {10, 0});
    EXPECT_EQ(drags, 2);
    EXPECT_FALSE(host.textSelection());

    // A drag back to where it began leaves nothing selected.
    dragFrom({3, 5}, {3, 5});
    EXPECT_FALSE(host.textSelection());

    // The selection goes with its text: changed or gone.
    dragFrom({3, 5}, {33, 5});
    ASSERT_TRUE(host.textSelection());
    content = QStringLiteral("hello there");
    host.invalidate();
    host.layout(QSizeF(100, 100));
    EXPECT_FALSE(host.textSelection());
    dragFrom({3, 5}, {33, 5});
    ASSERT_TRUE(host.textSelection());
    showText = false;
    host.invalidate();
    host.layout(QSizeF(100, 100));
    EXPECT_FALSE(host.textSelection());
}

TEST(TextSelection, WidgetDragSelectsAndCopyFillsClipboard)
{
    int taps = 0;
    KitWidget widget([&] {
        return vstack(HAlign::Leading, 0,
                      {text(QStringLiteral("copy me please")).textSelection(true).tag(QStringLiteral("selectable")),
                       color(Qt::red).frame(20, 20).tag(QStringLiteral("button")).onTap([&] { ++taps; })})
            .font(Font::system(10))
            .environment([](Environment &e) { e.textEngine = &KitFixture::fixedEngine(); });
    });
    widget.resize(200, 100);
    widget.grab();
    const QPointF origin = widget.host().frames().value(QStringLiteral("selectable")).topLeft();
    auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, {});
        QApplication::sendEvent(&widget, &event);
    };
    // From before "me" to after it: units 5..7.
    send(QEvent::MouseButtonPress, origin + QPointF(24, 5), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, origin + QPointF(30, 5), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, origin + QPointF(36, 5), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, origin + QPointF(36, 5), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(widget.host().selectedText(), QStringLiteral("me"));

    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
    QApplication::sendEvent(&widget, &copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("me"));

    // A click on the button still taps and drops the selection; copying then
    // leaves the clipboard alone.
    const QPointF button = widget.host().frames().value(QStringLiteral("button")).center();
    send(QEvent::MouseButtonPress, button, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, button, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(widget.host().textSelection());
    QApplication::sendEvent(&widget, &copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("me"));

    // A double click selects the word under it ("please", units 8..14) and is
    // no tap; on the button it stays two taps.
    auto doubleClick = [&](QPointF at) {
        send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        send(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    };
    doubleClick(origin + QPointF(52, 5));
    EXPECT_EQ(widget.host().selectedText(), QStringLiteral("please"));
    doubleClick(button);
    EXPECT_EQ(taps, 3);
    EXPECT_FALSE(widget.host().textSelection());
}

TEST(TextSelection, PointsAreReadInTheTextsOwnPlaceUnderMovesAndTurns)
{
    // "hello world" (5 pt per character) moved by an offset, turned upside
    // down, or scrolled: a drag over its pixels selects the characters drawn there.
    struct Case {
        const char *name;
        std::function<View(View)> around;
        QPointF from, to; // root coordinates of the drag
        double scrollBy;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"offset", [](View v) { return v.offset(30, 20); }, {33, 25}, {63, 25}, 0, QStringLiteral("ello w")},
        // Half a turn about the text's centre (27.5, 5): x runs from 55 down to 0.
        {"half turn", [](View v) { return v.rotation(180); }, {52, 5}, {22, 5}, 0, QStringLiteral("ello w")},
        {"scrolled",
         [](View v) {
             return scrollView(Axis::Vertical, vstack(0, {color(Qt::white).frame(55, 40), v})).frame(55, 30);
         },
         // Scrolled to its end (20): the text, at 40 in the content, shows at 20.
         {3, 25},
         {33, 25},
         20,
         QStringLiteral("ello w")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto around = c.around;
        Host host([around] {
            return around(text(QStringLiteral("hello world")).textSelection(true).fixedSize())
                .frame(100, 100, Alignment::topLeading())
                .font(Font::system(10));
        });
        Environment env;
        env.textEngine = &KitFixture::fixedEngine();
        host.setEnvironment(env);
        host.layout(QSizeF(100, 100));
        if (c.scrollBy > 0) {
            ASSERT_TRUE(host.scroll({10, 10}, {0, c.scrollBy}));
            host.layout(QSizeF(100, 100));
        }
        host.drag(DragPhase::Began, c.from, {});
        host.drag(DragPhase::Moved, c.to, c.to - c.from);
        host.drag(DragPhase::Ended, c.to, c.to - c.from);
        EXPECT_EQ(host.selectedText(), c.expected);
    }
}
