/*
 * Checks laid-out pages for broken words, texts leaving their frames, overlapping neighbours and
 * content that misses the page height, and prepares the layouts to check. `layoutsOf` pairs a name
 * with a function for each device and text size; `expectHolds` runs that function, applies a rule
 * to the resulting tree and fails the test with the lines the rule returns. The word, frame and
 * overlap rules go through `visit`, which hands over a node with its ancestors, so a text can be
 * judged by what surrounds it. Those ancestors are plain pointers into the placed tree, so the
 * host must stay alive while a rule runs.
 */
#include "PageInvariants.h"

#include "kit/text/TextNode.h"
#include "kit/text/TextSelection.h"
#include "page/PageEnvironment.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr double kEpsilon = 0.01;
// A line's box holds the font's leading as well as its glyphs: a box up to
// this much taller than a fixed frame (a 22-pt value in a 26-pt row) still
// draws every glyph inside it.
constexpr double kLineBoxSlack = 1;

using PageInvariants::Path;
using PageInvariants::visit;

// Depth first, with the node itself tried before its children; null when no node is of this kind.
const kit::Placed *firstOfKind(const kit::Placed &p, const QString &kind)
{
    if (p.node->kindName() == kind)
        return &p;
    for (const kit::Placed &child : p.children)
        if (const kit::Placed *hit = firstOfKind(child, kind))
            return hit;
    return nullptr;
}

// The tags come from the ancestors only, outermost first, as in "/a/b VStack at (0.0,4.0)
// 20.0×10.0". With an empty path just the kind and frame are left.
QString where(const kit::Placed &p, const Path &path)
{
    QString tags;
    for (const kit::Placed *a : path)
        if (!a->node->tag.isEmpty())
            tags += QLatin1Char('/') + a->node->tag;
    return tags
           + QStringLiteral(" %1 at (%2,%3) %4×%5")
                 .arg(p.node->kindName())
                 .arg(p.frame.x(), 0, 'f', 1)
                 .arg(p.frame.y(), 0, 'f', 1)
                 .arg(p.frame.width(), 0, 'f', 1)
                 .arg(p.frame.height(), 0, 'f', 1);
}

// The caret position of `index` on a laid-out line.
double xAt(const kit::SelectableLine &line, int index)
{
    // Takes the first stop at or after `index`, which relies on stops in ascending order. An index
    // past the last stop gives that stop's position, and a line without stops gives 0.
    for (const kit::CaretStop &stop : line.stops)
        if (stop.index >= index)
            return stop.x;
    return line.stops.empty() ? 0 : line.stops.back().x;
}

// The words a text was broken inside, as "before|after", with their drawn widths.
struct BrokenWord {
    QString shown;
    // The sum of the word's parts on all lines, at the scale the text was drawn with.
    double width = 0;
};

// A word spread over three lines is found twice, once for each break, both times with its full
// width. The text is laid out for selection again from `self`, whose lines give the breaks.
std::vector<BrokenWord> brokenWordsOf(const kit::TextNode &text, const kit::Placed &self)
{
    const kit::SelectableText laid = text.selectable(self);
    std::vector<BrokenWord> found;
    // Boundaries of the Line type are the places where a line may break, so a line start that is
    // not one of them lies inside a word.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, laid.text);
    for (size_t i = 1; i < laid.lines.size(); ++i) {
        const int p = laid.lines[i].start;
        if (p <= 0 || p >= laid.text.size() || laid.lines[i - 1].end != p)
            continue; // a break at a space or a line feed
        finder.setPosition(p);
        if (finder.isAtBoundary())
            continue;
        // Moving to a boundary changes the finder's position, so it is set back to the break
        // before looking forward.
        const qsizetype start = finder.toPreviousBoundary();
        finder.setPosition(p);
        qsizetype end = finder.toNextBoundary();
        // The finder answers -1 when no boundary follows; the word then runs to the end of the
        // text.
        if (end < 0)
            end = laid.text.size();
        // The next place to break lies behind the spaces after a word. In "Photo editor" broken at
        // 2, the end moves from 6 back to 5, and the word is shown as "Ph|oto".
        while (end > start && laid.text[end - 1].isSpace())
            --end;
        double width = 0;
        for (const kit::SelectableLine &line : laid.lines) {
            // The part of the word on this line; on lines it does not touch, `from` is not below
            // `to` and nothing is added.
            const int from = std::max<int>(int(start), line.start), to = std::min<int>(int(end), line.end);
            if (from < to)
                width += xAt(line, to) - xAt(line, from);
        }
        found.push_back({laid.text.mid(start, p - start) + QLatin1Char('|') + laid.text.mid(p, end - p), width});
    }
    return found;
}

// The width a text was laid out in: its proposal, else its frame.
double laidOutWidth(const kit::Placed &self)
{
    return self.proposal.width.isDefinite() ? self.proposal.width.valueOr(0) : self.frame.width();
}

// Words the text was broken inside although the whole word would fit a line
// `room` wide, or although the text may shrink and at its minimum scale the
// word fits the width it was laid out in.
QStringList brokenWords(const kit::TextNode &text, const kit::Placed &self, double room)
{
    QStringList found;
    // A minimum of 1 means the text may not shrink, which rules out the second test below.
    const double minimumScale = text.env ? text.env->minimumScaleFactor : 1;
    const double scale = self.text ? self.text->scale : 1;
    for (const BrokenWord &word : brokenWordsOf(text, self)) {
        const bool fitsItsColumn = word.width <= room + kEpsilon;
        // Dividing by the current scale gives the full-size width first. A word drawn 90 wide at
        // scale 0.9 is 100 at full size and 50 at a minimum of 0.5, so it could stay whole in a
        // width of 60.
        const bool shrinkingKeepsIt = minimumScale < 1 && word.width * minimumScale / scale <= laidOutWidth(self) + kEpsilon;
        if (fitsItsColumn)
            found.append(word.shown);
        else if (shrinkingKeepsIt)
            found.append(word.shown + QStringLiteral(" (whole at scale %1)").arg(minimumScale));
    }
    return found;
}

// The width of the nearest vertical stack around a text: how wide a line of
// it may be when its neighbours in a row leave it the room. A text squeezed
// by its neighbours has a frame too narrow for its words; the column it
// stands in is the room to judge it by.
double columnWidth(const Path &path)
{
    // Searches from the parent outwards. Without a vertical stack the root's width counts, and a
    // text that is itself the root gets 0.
    for (auto it = path.rbegin(); it != path.rend(); ++it)
        if ((*it)->node->kindName() == QLatin1String("VStack"))
            return (*it)->frame.width();
    return path.empty() ? 0 : path.front()->frame.width();
}

bool isStack(const kit::Placed &p)
{
    const QString kind = p.node->kindName();
    return kind == QLatin1String("HStack") || kind == QLatin1String("VStack");
}

} // namespace

namespace PageInvariants {

namespace {

void walk(const kit::Placed &p, const Visitor &f, Path &path)
{
    // The node is pushed only after the call, so a visitor sees its ancestors from the root down
    // to the parent, never the node itself. The pop restores the path for the next sibling.
    f(p, path);
    path.push_back(&p);
    for (const kit::Placed &child : p.children)
        walk(child, f, path);
    path.pop_back();
}

} // namespace

void visit(const kit::Placed &root, const Visitor &f)
{
    Path path;
    walk(root, f, path);
}

// `top` is captured by value because the returned rule runs after this call has ended.
Rule contentFillsThePage(double top)
{
    return [top](const kit::Placed &root) {
        // The first VStack found depth first is taken as the content. In a page 1000 high with a
        // `top` of 60 it must start at 60 and be 940 high.
        const kit::Placed *content = firstOfKind(root, QStringLiteral("VStack"));
        if (!content)
            return QStringList{QStringLiteral("no content stack")};
        const double height = root.frame.height() - top;
        if (std::abs(content->frame.top() - top) <= kEpsilon && std::abs(content->frame.height() - height) <= kEpsilon)
            return QStringList{};
        return QStringList{QStringLiteral("content at %1, %2 high in a page %3 high below %4")
                               .arg(content->frame.top())
                               .arg(content->frame.height())
                               .arg(root.frame.height())
                               .arg(top)};
    };
}

QStringList wordsBrokenThatFit(const kit::Placed &root)
{
    QStringList broken;
    visit(root, [&broken](const kit::Placed &placed, const Path &path) {
        // Judged by the column instead of the text's own frame, so a word squeezed apart by its
        // neighbours in a row is still found.
        if (const auto *text = dynamic_cast<const kit::TextNode *>(placed.node))
            for (const QString &word : brokenWords(*text, placed, columnWidth(path)))
                broken.append(word + QStringLiteral(" in ") + where(placed, path));
    });
    return broken;
}

// A row that scrolls (in a still render: a row cut at the page edge) holds
// content wider than itself and ends the search for frames around a text.
QStringList oneWordTextsBroken(const kit::Placed &root)
{
    QStringList broken;
    visit(root, [&broken](const kit::Placed &placed, const Path &path) {
        const auto *text = dynamic_cast<const kit::TextNode *>(placed.node);
        if (!text || placed.frame.isEmpty())
            return;
        const QString plain = text->plainText().trimmed();
        // Only white space separates words here: a hyphenated term counts as one word and must
        // stay on one line, although a break after the hyphen would be allowed elsewhere.
        if (plain.isEmpty() || std::any_of(plain.begin(), plain.end(), [](QChar c) { return c.isSpace(); }))
            return;
        if (text->selectable(placed).lines.size() > 1)
            broken.append(QStringLiteral("\"%1\" on several lines in ").arg(plain) + where(placed, path));
    });
    return broken;
}

// Two tests for each text: whether its drawn lines stay within its own frame, then whether that
// frame stays within the frames of its ancestors.
QStringList textsOutsideTheirFrames(const kit::Placed &root)
{
    QStringList found;
    visit(root, [&found](const kit::Placed &p, const Path &path) {
        const auto *text = dynamic_cast<const kit::TextNode *>(p.node);
        if (!text || p.frame.isEmpty())
            return;
        const kit::SelectableText laid = text->selectable(p);
        // Measured from the text's own origin, which is why they are compared with the frame's
        // width and height and not with its edges.
        double right = 0, bottom = 0;
        for (const kit::SelectableLine &line : laid.lines) {
            if (!line.stops.empty())
                right = std::max(right, line.stops.back().x);
            bottom = std::max(bottom, line.bottom);
        }
        if (right > p.frame.width() + 0.5 || bottom > p.frame.height() + 0.5)
            found.append(QStringLiteral("\"%1\" drawn %2×%3 in ").arg(text->plainText()).arg(right).arg(bottom) + where(p, path));
        // Runs from the parent outwards and stops before index 0, so `path[i - 1]` exists and the
        // root's own frame is not compared.
        for (size_t i = path.size(); i-- > 1;) {
            const kit::Placed &around = *path[i];
            const QString parent = path[i - 1]->node->kindName();
            const QString kind = around.node->kindName();
            // Offsets and rotations may move content out of the frames around it, and scrolled or
            // clipped content may be larger than its viewport. The search ends at such a node
            // before its frame or any farther one is compared.
            if (kind == QLatin1String("Offset") || kind == QLatin1String("Rotation") || parent == QLatin1String("ScrollView")
                || parent == QLatin1String("Clip"))
                break;
            if (!around.frame.adjusted(-kEpsilon, -kLineBoxSlack, kEpsilon, kLineBoxSlack).contains(p.frame)) {
                found.append(QStringLiteral("\"%1\" leaves ").arg(text->plainText()) + where(around, {}) + QStringLiteral(": ")
                             + where(p, path));
                // Only the innermost frame the text leaves is reported; the wider ones would
                // repeat the same fault.
                break;
            }
        }
    });
    return found;
}

QStringList overlappingSiblings(const kit::Placed &root)
{
    QStringList found;
    visit(root, [&found](const kit::Placed &p, const Path &path) {
        if (!isStack(p))
            return;
        const bool horizontal = p.node->kindName() == QLatin1String("HStack");
        for (size_t i = 1; i < p.children.size(); ++i) {
            const QRectF a = p.children[i - 1].frame, b = p.children[i].frame;
            // Positive when the earlier child reaches past the start of the next: a right edge at
            // 105 and a left edge at 100 overlap by 5. A gap comes out negative. Only neighbours
            // in child order are compared.
            const double overlap = horizontal ? a.right() - b.left() : a.bottom() - b.top();
            if (overlap > kEpsilon && !a.isEmpty() && !b.isEmpty())
                found.append(where(p.children[i - 1], path) + QStringLiteral(" overlaps ") + where(p.children[i], {}));
        }
    });
    return found;
}

QList<double> drawnTextSizes(const kit::Placed &root, const QString &tag)
{
    QList<double> sizes;
    const std::function<void(const kit::Placed &, bool)> walk = [&](const kit::Placed &p, bool inside) {
        inside = inside || p.node->hasTag(tag);
        if (const auto *text = dynamic_cast<const kit::TextNode *>(p.node); text && inside && p.text)
            sizes.append(text->env->font.size * p.text->scale);
        for (const kit::Placed &child : p.children)
            walk(child, inside);
    };
    walk(root, false);
    return sizes;
}

std::unique_ptr<kit::Host> layOutStill(std::function<kit::View()> build, double width, IOSTextSize size)
{
    // `build` is copied into the host, which may call it after this function has returned.
    auto host = std::make_unique<kit::Host>([build] { return PageEnvironment::withStaticRendering(build(), true); });
    kit::Environment env;
    env.staticRendering = true;
    PageEnvironment::setIOSTextSize(env, size);
    host->setEnvironment(env);
    // The environment is set before this call so that the layout uses the wanted text size.
    // Leaving the height open gives the page its natural height.
    host->layout({kit::ProposedLength::definite(width), kit::ProposedLength::unspecified()});
    return host;
}

std::vector<Layout>
layoutsOf(const DemoProducts &products, const DemoPageCase &c, const QList<DeviceConfiguration> &configs,
          std::span<const IOSTextSize> sizes, const std::function<QString(const DeviceConfiguration &)> &where,
          const std::function<std::unique_ptr<kit::Host>(const Product &, const DeviceConfiguration &, IOSTextSize)> &layOut)
{
    // Without the product there are no layouts, and `expectHolds` then has nothing to check.
    const std::optional<Product> product = products.need(c);
    if (!product)
        return {};
    std::vector<Layout> layouts;
    // One layout for each pair, so three devices and four sizes give twelve. `where` is the
    // parameter here and hides the helper of that name. Each function holds copies of the product,
    // device, size and `layOut`, so it can run after this call.
    for (const DeviceConfiguration &config : configs)
        for (IOSTextSize size : sizes)
            layouts.push_back({QStringLiteral("%1 %2 on %3 at %4")
                                   .arg(QLatin1String(c.app), QLatin1String(c.language), where(config), size.rawValue()),
                               [product, config, size, layOut] { return layOut(*product, config, size); }});
    return layouts;
}

void expectHolds(const Rule &rule, const std::vector<Layout> &layouts)
{
    for (const Layout &layout : layouts) {
        // Laid out only now and released at the end of the turn, so one page is held at a time.
        // The host must outlive the rule, which reads its tree.
        const std::unique_ptr<kit::Host> host = layout.layOut();
        const QStringList found = rule(host->placed());
        // An EXPECT lets the loop go on, so one run names every layout that fails.
        EXPECT_TRUE(found.isEmpty()) << qPrintable(layout.name) << "\n" << qPrintable(found.join(QLatin1Char('\n')));
    }
}

} // namespace PageInvariants

namespace PageInvariants {

QStringList wordsBrokenUnder(const kit::Placed &root, const QStringList &tags)
{
    QStringList broken;
    visit(root, [&](const kit::Placed &placed, const Path &path) {
        const auto *text = dynamic_cast<const kit::TextNode *>(placed.node);
        const auto tagged = [&tags](const kit::Placed *p) {
            return std::any_of(tags.begin(), tags.end(), [p](const QString &t) { return p->node->hasTag(t); });
        };
        // The tag may sit on the text itself or on any ancestor; with no tags given, nothing is
        // checked.
        if (!text || !(tagged(&placed) || std::any_of(path.begin(), path.end(), tagged)))
            return;
        // Unlike `wordsBrokenThatFit`, every break inside a word counts, even when the word is too
        // wide for its column.
        for (const BrokenWord &word : brokenWordsOf(*text, placed))
            broken.append(word.shown + QStringLiteral(" in ") + where(placed, path));
    });
    return broken;
}

} // namespace PageInvariants
