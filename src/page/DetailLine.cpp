/*
 * Compares and hashes detail lines through one shared normalisation, so lines that compare equal
 * also hash equal. A change to either side must be made to the other.
 */
#include "page/DetailLine.h"

#include <QHash>

namespace {

QString canonical(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C);
}

bool sameText(const std::optional<QString> &a, const std::optional<QString> &b)
{
    if (a.has_value() != b.has_value())
        return false;
    // Both are present or both absent by now, so a missing first text means equal.
    return !a || canonical(*a) == canonical(*b);
}

size_t hashOptional(const std::optional<QString> &text, size_t seed)
{
    // The flag keeps "absent" apart from the empty text.
    seed = qHashMulti(seed, text.has_value());
    return text ? qHash(canonical(*text), seed) : seed;
}

} // namespace

bool DetailLine::operator==(const DetailLine &other) const
{
    return sameText(title, other.title) && canonical(text) == canonical(other.text) && sameText(trailing, other.trailing);
}

size_t qHash(const DetailLine &line, size_t seed)
{
    // Each result seeds the next, so a field's position counts too.
    seed = hashOptional(line.title, seed);
    seed = qHash(canonical(line.text), seed);
    return hashOptional(line.trailing, seed);
}
