/*
 * Reports a laid-out tree as text, as frames by tag, or as the frames and opacities shown during
 * an animation. Each public function checks that the root has a node, so an empty root gives an
 * empty result, and then a recursive helper fills one shared output. The helpers read the node
 * without checking it.
 */
#include "kit/Dump.h"

#include "kit/Animation.h"
#include "kit/paint/EffectNodes.h"

namespace kit {
namespace {

QString number(double v)
{
    // Ten significant digits hide floating-point noise: 0.1 + 0.2 prints as 0.3, and 440 prints
    // without decimals.
    return QString::number(v, 'g', 10);
}

void dumpInto(const Placed &p, int depth, QString &out)
{
    out += QString(depth * 2, QLatin1Char(' ')) + p.node->kindName() + QStringLiteral(" at (") + number(p.frame.x())
           + QLatin1Char(',') + number(p.frame.y()) + QStringLiteral(") size ") + number(p.frame.width()) + QChar(0x00D7)
           + number(p.frame.height());
    if (!p.node->tag.isEmpty())
        out +=
            QStringLiteral(" [") + (QStringList{p.node->tag} + p.node->outerTags).join(QStringLiteral(", ")) + QLatin1Char(']');
    out += QLatin1Char('\n');
    for (const Placed &child : p.children)
        dumpInto(child, depth + 1, out);
}

void collect(const Placed &p, QMap<QString, QRectF> &out)
{
    // A node is visited before its children, so when both carry a tag the outer frame is kept.
    if (!p.node->tag.isEmpty() && !out.contains(p.node->tag))
        out.insert(p.node->tag, p.frame);
    for (const QString &tag : p.node->outerTags) {
        if (!out.contains(tag))
            out.insert(tag, p.frame);
    }
    for (const Placed &child : p.children)
        collect(child, out);
}

void collectTag(const Placed &p, const QString &tag, QList<QRectF> &out)
{
    if (p.node->hasTag(tag))
        out.append(p.frame);
    for (const Placed &child : p.children)
        collectTag(child, tag, out);
}

void note(QMap<QString, ShownFrame> &out, const QString &tag, const ShownFrame &shown)
{
    if (!tag.isEmpty() && !out.contains(tag))
        out.insert(tag, shown);
}

// Walks the tree as the painter does: `shifted` is the absolute shift of the
// parent, `leaving` marks a departed subtree, which moves as one with its root.
void collectShown(const Placed &p, const AnimationFrame *a, QPointF shifted, double opacity, bool leaving,
                  const AnimatedPlacement *exit, QMap<QString, ShownFrame> &out)
{
    // Starts from the parent's shift. Nodes inside a leaving subtree keep it, which makes them
    // move with their root.
    AnimatedPlacement placement{shifted, 1};
    if (a && !leaving)
        placement = a->placementOf(*p.node, p.frame, shifted);
    // Set only for the root of a departed subtree; its shift replaces the inherited one instead of
    // adding to it.
    if (exit)
        placement = *exit;
    // Opacities multiply down the tree: a node at 0.5 under a parent at 0.5 shows at 0.25.
    double fade = opacity * placement.opacity;
    if (auto *o = dynamic_cast<const OpacityNode *>(p.node))
        fade *= a ? a->opacityOf(*o, o->value()) : o->value();
    const ShownFrame shown{p.frame.translated(placement.shift), fade};
    note(out, p.node->tag, shown);
    for (const QString &tag : p.node->outerTags)
        note(out, tag, shown);
    // The order matters, because note() keeps the first frame it gets for a tag.
    for (const Placed *child : drawingOrder(p))
        collectShown(*child, a, placement.shift, fade, leaving, nullptr, out);
    if (!a)
        return;
    // Departed subtrees come after the children, so a tag also found on a present child keeps that
    // child's frame. They inherit this node's fade, and leaving = true stops placementOf() from
    // being asked about them.
    for (const Placed *gone : a->departuresAt(p.node->identity)) {
        const AnimatedPlacement away = a->exitPlacementOf(*gone->node, gone->frame);
        collectShown(*gone, a, placement.shift, fade, true, &away, out);
    }
}

} // namespace

QMap<QString, ShownFrame> shownTags(const Placed &root, const AnimationFrame *animation)
{
    QMap<QString, ShownFrame> out;
    if (root.node)
        collectShown(root, animation, QPointF(), 1, false, nullptr, out);
    return out;
}

QString treeDump(const Placed &root)
{
    QString out;
    if (root.node)
        dumpInto(root, 0, out);
    return out;
}

QMap<QString, QRectF> tagFrames(const Placed &root)
{
    QMap<QString, QRectF> out;
    if (root.node)
        collect(root, out);
    return out;
}

QList<QRectF> framesTagged(const Placed &root, const QString &tag)
{
    QList<QRectF> out;
    if (root.node)
        collectTag(root, tag, out);
    return out;
}

} // namespace kit
