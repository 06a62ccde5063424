#include "kit/Dump.h"

namespace kit {
namespace {

QString number(double v)
{
    return QString::number(v, 'g', 10);
}

void dumpInto(const Placed &p, int depth, QString &out)
{
    out += QString(depth * 2, QLatin1Char(' ')) + p.node->kindName() + QStringLiteral(" at (") + number(p.frame.x())
        + QLatin1Char(',') + number(p.frame.y()) + QStringLiteral(") size ") + number(p.frame.width()) + QChar(0x00D7)
        + number(p.frame.height());
    if (!p.node->tag.isEmpty())
        out += QStringLiteral(" [") + (QStringList{p.node->tag} + p.node->outerTags).join(QStringLiteral(", ")) + QLatin1Char(']');
    out += QLatin1Char('\n');
    for (const Placed &child : p.children)
        dumpInto(child, depth + 1, out);
}

void collect(const Placed &p, QMap<QString, QRectF> &out)
{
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

} // namespace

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
