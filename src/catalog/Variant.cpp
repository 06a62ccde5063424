#include "catalog/Variant.h"

#include <QHash>
#include <QTextBoundaryFinder>

namespace {

// The first n user-perceived characters (grapheme clusters), so a key with
// accents or emoji is never cut inside a character.
QString firstCharacters(const QString &text, int n)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int i = 0; i < n; ++i) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            return text;
        end = next;
    }
    return text.left(end);
}

} // namespace

QString Variant::id() const
{
    return outer + QLatin1Char('/') + inner;
}

QString Variant::label() const
{
    if (outer == QLatin1String("default") && inner == QLatin1String("default"))
        return tr("Standard");
    return tr("Variante %1").arg(firstCharacters(inner, 8));
}

size_t qHash(const Variant &v, size_t seed) noexcept
{
    return qHashMulti(seed, v.outer, v.inner);
}
