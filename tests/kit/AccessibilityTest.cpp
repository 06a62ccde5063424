/*
 * Checks the accessibility elements derived from a laid-out view, first as plain data and then
 * through Qt's accessibility interfaces. The data tests lay a view out at font size 10, turn the
 * placed result into a tree and compare it recursively or look elements up in it. The last test
 * shows the same row in a KitWidget at zoom 2, walks from the page interface to its children, then
 * swaps the content and asks the interfaces it already holds again. Tree frames are in points, Qt
 * rectangles in global screen pixels.
 */
#include "KitFixture.h"

#include "kit/input/Accessibility.h"
#include "kitwidgets/KitWidget.h"

#include <QAccessible>
#include <QWidget>
#include <gtest/gtest.h>

using namespace kit;

namespace {

using Kind = AccessibleElement::Kind;

// The expected shape of an element: what assistive tools are told.
struct Expected {
    Kind kind;
    QString label;
    // In the coordinates of the whole view, not of the parent element: below a title 10 high, A is
    // expected at y 20, the row's y 10 plus its padding of 10.
    QRectF frame;
    std::vector<Expected> children;
};

// Compares pairwise in order and recurses into the children. `where` grows by one index per level,
// so a mismatch in the second child of the first element is reported as "name/0/1".
void expectTree(const std::vector<AccessibleElement> &actual, const std::vector<Expected> &expected, const std::string &where)
{
    // Fatal because the loop indexes both lists with the same i. It ends only this call, so the
    // caller still compares the siblings.
    ASSERT_EQ(actual.size(), expected.size()) << where;
    for (size_t i = 0; i < actual.size(); ++i) {
        const std::string at = where + "/" + std::to_string(i);
        EXPECT_EQ(actual[i].kind, expected[i].kind) << at;
        EXPECT_EQ(actual[i].label, expected[i].label) << at;
        EXPECT_TRUE(nearlyEqual(actual[i].frame, expected[i].frame))
            << at << " frame " << actual[i].frame.x() << "," << actual[i].frame.y() << " " << actual[i].frame.width() << "x"
            << actual[i].frame.height();
        expectTree(actual[i].children, expected[i].children, at);
    }
}

// Sets the font on the outside, where texts without their own font pick it up, and returns the
// elements by value because the fixture ends with this call.
std::vector<AccessibleElement> treeOf(const View &view, Proposal proposal = Proposal::unspecified())
{
    KitFixture f(view.font(Font::system(10)));
    return accessibilityTree(f.host.layout(proposal));
}

// Every character 5 points wide, lines 10 high (font size 10, fixed engine).
View row()
{
    // The element wraps the padded stack, so its frame includes the padding: 19 x 10 becomes 39 x
    // 30.
    return hstack(4, {text(QStringLiteral("A")), text(QStringLiteral("BB"))})
        .padding(10)
        .accessibilityElement(QStringLiteral("Row"));
}

} // namespace

TEST(Accessibility, TreeOfPlacedViews)
{
    const QString title = QStringLiteral("Title");
    struct Case {
        const char *name;
        View view;
        std::vector<Expected> expected;
    };
    // In the nested case the stack centres its children, which puts the title at x (39 - 25) / 2 =
    // 7. Before the quarter turn the text lies at (10, 15), size 20 x 10; its centre (20, 20)
    // stays put while width and height swap, giving (15, 10) and 10 x 20.
    const std::vector<Case> cases{
        // Title 25 x 10; the row 5 + 4 + 10 wide and 10 high, padded by 10.
        {"texts outside an element stay at the top; the element holds its texts",
         vstack(HAlign::Leading, 0, {text(title), row()}),
         {{Kind::Text, title, {0, 0, 25, 10}, {}},
          {Kind::Container,
           "Row",
           {0, 10, 39, 30},
           {{Kind::Text, "A", {10, 20, 5, 10}, {}}, {Kind::Text, "BB", {19, 20, 10, 10}, {}}}}}},
        {"an element inside an element stays reachable",
         vstack(0, {text(title), row()}).accessibilityElement(QStringLiteral("Outer")),
         {{Kind::Container,
           "Outer",
           {0, 0, 39, 40},
           {{Kind::Text, title, {7, 0, 25, 10}, {}},
            {Kind::Container,
             "Row",
             {0, 10, 39, 30},
             {{Kind::Text, "A", {10, 20, 5, 10}, {}}, {Kind::Text, "BB", {19, 20, 10, 10}, {}}}}}}}},
        // A 20 x 10 text centred in 40 x 40, turned a quarter about the centre.
        {"a turn applies to the frames below it",
         zstack({text(QStringLiteral("ABCD"))}).frame(40, 40).accessibilityElement(QStringLiteral("Turned")).rotation(90),
         {{Kind::Container, "Turned", {0, 0, 40, 40}, {{Kind::Text, "ABCD", {15, 10, 10, 20}, {}}}}}},
        {"an offset moves the element with its pixels",
         text(QStringLiteral("AB")).offset(7, 3),
         {{Kind::Text, "AB", {7, 3, 10, 10}, {}}}},
        {"a mask view only shapes pixels and shows no text",
         color(Qt::white).frame(20, 20).mask(text(QStringLiteral("hidden"))),
         {}},
        {"a view without texts or elements has none", color(Qt::white).frame(20, 20), {}},
        {"an empty element has no content to name", empty().accessibilityElement(QStringLiteral("Nothing")), {}},
    };
    for (const Case &c : cases)
        expectTree(treeOf(c.view), c.expected, c.name);
}

// A path lists child indices from the top down: {1, 1} goes to the row, then to its second child.
TEST(Accessibility, ElementAtPath)
{
    const auto tree = treeOf(vstack(0, {text(QStringLiteral("Title")), row()}));
    ASSERT_EQ(tree.size(), 2u);
    struct Case {
        std::vector<int> path;
        QString label; // empty: no element there
    };
    // The misses are an index past the end at the top and one level down, a negative index, a step
    // below a text, which has no children, and the empty path.
    const std::vector<Case> cases{
        {{0}, "Title"}, {{1}, "Row"}, {{1, 1}, "BB"}, {{2}, {}}, {{-1}, {}}, {{0, 0}, {}}, {{1, 2}, {}}, {{}, {}},
    };
    for (const Case &c : cases) {
        const AccessibleElement *e = elementAt(tree, c.path);
        EXPECT_EQ(e ? e->label : QString(), c.label) << c.path.size();
    }
}

TEST(Accessibility, WidgetExposesElementsToQt)
{
    // The page shows the row or, once switched, a single text.
    bool showRow = true;
    KitWidget widget([&showRow] { return ifElse(showRow, row(), text(QStringLiteral("Gone"))).font(Font::system(10)); });
    Environment env;
    env.textEngine = &KitFixture::fixedEngine();
    widget.host().setEnvironment(env);
    widget.resize(78, 60);
    widget.setZoom(2);

    // Qt's accessibility cache owns the interface, so the test must not delete it.
    QAccessibleInterface *page = QAccessible::queryAccessibleInterface(&widget);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->childCount(), 1);
    QAccessibleInterface *element = page->child(0);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->text(QAccessible::Name), "Row");
    EXPECT_EQ(element->role(), QAccessible::Grouping);
    EXPECT_EQ(element->parent(), page);
    EXPECT_EQ(page->indexOfChild(element), 0);
    // The 39 x 30 row is centred on the 39 x 30 canvas (78 x 60 at zoom 2).
    EXPECT_EQ(element->rect(), QRect(widget.mapToGlobal(QPoint(0, 0)), QSize(78, 60)));

    ASSERT_EQ(element->childCount(), 2);
    QAccessibleInterface *bb = element->child(1);
    ASSERT_NE(bb, nullptr);
    EXPECT_EQ(bb->text(QAccessible::Name), "BB");
    EXPECT_EQ(bb->role(), QAccessible::StaticText);
    EXPECT_EQ(bb->parent(), element);
    EXPECT_EQ(element->indexOfChild(bb), 1);
    EXPECT_EQ(element->child(1), bb) << "one interface per element";
    // BB lies at (19, 10) size 10 x 10 in points.
    const QRect bbRect(widget.mapToGlobal(QPoint(38, 20)), QSize(20, 20));
    EXPECT_EQ(bb->rect(), bbRect);
    // childAt takes global coordinates and answers with a direct child: the page gives the row,
    // and the row gives BB.
    EXPECT_EQ(page->childAt(bbRect.center().x(), bbRect.center().y()), element);
    EXPECT_EQ(element->childAt(bbRect.center().x(), bbRect.center().y()), bb);
    // Pixel (2, 2) is point (1, 1), within the row's padding, where neither text lies.
    EXPECT_EQ(element->childAt(widget.mapToGlobal(QPoint(2, 2)).x(), widget.mapToGlobal(QPoint(2, 2)).y()), nullptr);

    // A changed page is read afresh; an element that left reports itself invalid.
    showRow = false;
    // The builder reads showRow by reference, but a plain bool notifies no one; invalidate tells
    // the host that its built page is out of date.
    widget.host().invalidate();
    ASSERT_EQ(page->childCount(), 1);
    EXPECT_EQ(page->child(0), element) << "the interface follows the first element";
    EXPECT_EQ(element->text(QAccessible::Name), "Gone");
    EXPECT_EQ(element->role(), QAccessible::StaticText);
    // bb stood for the second child of the first element, and the single text has no children. The
    // old pointer can still be asked and answers with an empty name.
    EXPECT_FALSE(bb->isValid());
    EXPECT_EQ(bb->text(QAccessible::Name), QString());
}
