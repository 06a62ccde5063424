/*
 * Searches a laid-out iPad page for info-row captions, info-row values and privacy cards that
 * break a layout rule, and describes each fault in a line of text. The public checks walk the tree
 * of placed nodes through the helpers in the unnamed namespace, which hand matching nodes or texts
 * to a callback. Each check gathers its lines in a local list, so no state outlives a call. An
 * empty list means no fault was found; for captions and privacy cards that is also the answer when
 * nothing carries their tag, while missing values are reported.
 */
#include "PadPageInvariants.h"

#include "kit/text/TextLayout.h"
#include "kit/text/TextNode.h"
#include "page/IOSTextSize.h"
#include "page/PageEnvironment.h"

#include <QString>
#include <cmath>
#include <functional>

namespace {

// The slack for both lengths and scales: a caption cut at scale 0.805 counts as fully shrunk,
// since the limit becomes 0.81.
constexpr double kEpsilon = 0.01;
constexpr double kCaptionMinimumScale = 0.8;
constexpr double kValueMinimumScale = 0.5;

// Every laid-out text inside a node carrying `tag` (the tag itself included).
void textsUnder(const kit::Placed &root, const QString &tag,
                const std::function<void(const kit::Placed &, const kit::TextNode &)> &f)
{
    // `inside` is passed by value, so a tag found in one branch does not leak into its siblings.
    const std::function<void(const kit::Placed &, bool)> walk = [&](const kit::Placed &p, bool inside) {
        inside = inside || p.node->hasTag(tag);
        // The callbacks read `p.text` unchecked, so a text node without a text layout must be left
        // out here.
        if (const auto *text = dynamic_cast<const kit::TextNode *>(p.node); text && inside && p.text)
            f(p, *text);
        for (const kit::Placed &child : p.children)
            walk(child, inside);
    };
    walk(root, false);
}

// Every laid-out text of a subtree.
void textsIn(const kit::Placed &p, const std::function<void(const kit::Placed &, const kit::TextNode &)> &f)
{
    if (const auto *text = dynamic_cast<const kit::TextNode *>(p.node); text && p.text)
        f(p, *text);
    for (const kit::Placed &child : p.children)
        textsIn(child, f);
}

// The stack a cell's padding and frame wrap: down its only children.
const kit::Placed *stackOf(const kit::Placed &cell)
{
    // A cell that is itself a VStack is returned at once. A node with no child or several before
    // any VStack gives null, which callers must check.
    const kit::Placed *p = &cell;
    while (p && p->node->kindName() != QStringLiteral("VStack"))
        p = p->children.size() == 1 ? &p->children.front() : nullptr;
    return p;
}

// Every placed node carrying `tag`, outermost first.
void tagged(const kit::Placed &root, const QString &tag, const std::function<void(const kit::Placed &)> &f)
{
    // The search goes on below a match, so a tagged node nested in another is handed over as well.
    if (root.node->hasTag(tag))
        f(root);
    for (const kit::Placed &child : root.children)
        tagged(child, tag, f);
}

// The laid-out pieces joined with nothing between lines; `p.text` must not be null.
QString shown(const kit::Placed &p)
{
    QString text;
    for (const kit::TextLine &line : p.text->lines)
        for (const kit::TextPiece &piece : line.pieces)
            text += piece.text;
    return text;
}

// One decimal is coarser than the tolerance: heights of 100.00 and 100.02 count as different but
// both print as 100.0.
QString rect(const QRectF &r)
{
    return QStringLiteral("(%1,%2) %3×%4")
        .arg(r.x(), 0, 'f', 1)
        .arg(r.y(), 0, 'f', 1)
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1);
}

} // namespace

namespace PadPageInvariants {

QStringList infoCaptionsCutBeforeShrinking(const kit::Placed &root)
{
    QStringList found;
    textsUnder(root, QStringLiteral("ipad.infoCaption"), [&found](const kit::Placed &p, const kit::TextNode &) {
        if (p.text->truncated && p.text->scale > kCaptionMinimumScale + kEpsilon)
            found.append(
                QStringLiteral("caption \"%1\" cut at scale %2 in %3").arg(shown(p)).arg(p.text->scale).arg(rect(p.frame)));
    });
    return found;
}

QStringList infoValuesOffTheirSize(const kit::Placed &root)
{
    QStringList found;
    int values = 0;
    // A cell stacks caption, value and bottom line: the value is what the
    // stack's second entry draws.
    tagged(root, QStringLiteral("ipad.infoCell"), [&](const kit::Placed &cell) {
        const kit::Placed *stack = stackOf(cell);
        if (!stack || stack->children.size() != 3) {
            found.append(QStringLiteral("a cell at %1 without caption, value and bottom").arg(rect(cell.frame)));
            return;
        }
        textsIn(stack->children[1], [&](const kit::Placed &p, const kit::TextNode &text) {
            ++values;
            // Read from the text's own environment, so the expected size follows the text size the
            // page was laid out with.
            const double wanted = PageEnvironment::iosTextSize(*text.env).pointSize(IOSTextStyle::title2);
            const double size = text.env->font.size;
            const QString value = shown(p);
            if (std::abs(size - wanted) > kEpsilon)
                found.append(
                    QStringLiteral("value \"%1\" set at %2 pt, the title size is %3 pt").arg(value).arg(size).arg(wanted));
            if (p.text->scale < kValueMinimumScale - kEpsilon)
                found.append(QStringLiteral("value \"%1\" shrunk to %2").arg(value).arg(p.text->scale));
            // The unspecified proposal gives the width the value would take unconstrained. A value
            // 80 wide with 100 of room must not be shrunk, while one 120 wide may be. Without a
            // proposed width the room equals the natural width, so any shrinking beyond the
            // tolerance is reported.
            const double natural = text.measure(kit::Proposal::unspecified()).width();
            const double room = p.proposal.width.valueOr(natural);
            if (p.text->scale < 1 - kEpsilon && natural <= room + kEpsilon)
                found.append(QStringLiteral("value \"%1\" shrunk to %2 although its %3 pt fit %4 pt")
                                 .arg(value)
                                 .arg(p.text->scale)
                                 .arg(natural)
                                 .arg(room));
        });
    });
    // Without this count, a page whose values are missing or not drawn as texts would pass with
    // nothing checked.
    if (values == 0)
        found.append(QStringLiteral("no info-row value drawn as a text"));
    return found;
}

QStringList privacyCategoriesCut(const kit::Placed &root)
{
    QStringList found;
    tagged(root, QStringLiteral("ipad.privacy.card"), [&found](const kit::Placed &card) {
        textsUnder(card, QStringLiteral("ipad.privacy.category"), [&](const kit::Placed &p, const kit::TextNode &) {
            if (p.text->truncated)
                found.append(QStringLiteral("category \"%1\" cut in %2").arg(shown(p), rect(p.frame)));
            if (!card.frame.adjusted(-kEpsilon, -kEpsilon, kEpsilon, kEpsilon).contains(p.frame))
                found.append(
                    QStringLiteral("category \"%1\" at %2 outside its card %3").arg(shown(p), rect(p.frame), rect(card.frame)));
        });
    });
    return found;
}

QStringList privacyCardsOfOneRowUneven(const kit::Placed &root)
{
    QList<QRectF> cards;
    tagged(root, QStringLiteral("ipad.privacy.card"), [&cards](const kit::Placed &card) { cards.append(card.frame); });
    QStringList found;
    // Equal tops stand for one row. Every pair is compared, so heights of 100, 100 and 120 in a
    // row give two lines, one for each short card against the tall one.
    for (qsizetype i = 0; i < cards.size(); ++i)
        for (qsizetype j = i + 1; j < cards.size(); ++j)
            if (std::abs(cards[i].top() - cards[j].top()) <= kEpsilon
                && std::abs(cards[i].height() - cards[j].height()) > kEpsilon)
                found.append(QStringLiteral("cards %1 and %2 of one row").arg(rect(cards[i]), rect(cards[j])));
    return found;
}

} // namespace PadPageInvariants
