#pragma once

#include <QSizeF>
#include <limits>

namespace kit {

// Stand-in for "no upper bound" in frame limits (maxWidth: infinity).
inline constexpr double infinity = std::numeric_limits<double>::infinity();

enum class Axis { Horizontal, Vertical };

// One axis of a size proposal. The cases are named so no sentinel number can
// leak into arithmetic: unspecified asks for the ideal size, zero for the
// minimum, infinite for the maximum, definite for a fitting size.
class ProposedLength {
public:
    static ProposedLength unspecified() { return ProposedLength(Kind::Unspecified, 0); }
    static ProposedLength zero() { return ProposedLength(Kind::Definite, 0); }
    static ProposedLength infinite() { return ProposedLength(Kind::Infinite, infinity); }
    // Negative lengths become zero and non-finite ones infinite: layout never fails.
    static ProposedLength definite(double value);

    bool isUnspecified() const { return m_kind == Kind::Unspecified; }
    bool isInfinite() const { return m_kind == Kind::Infinite; }
    bool isDefinite() const { return m_kind == Kind::Definite; }
    bool isSpecified() const { return m_kind != Kind::Unspecified; }
    // The length when specified (infinity when infinite); `fallback` otherwise.
    double valueOr(double fallback) const { return isUnspecified() ? fallback : m_value; }

    friend bool operator==(const ProposedLength &a, const ProposedLength &b)
    {
        return a.m_kind == b.m_kind && a.m_value == b.m_value;
    }

private:
    enum class Kind { Unspecified, Definite, Infinite };
    ProposedLength(Kind kind, double value) : m_kind(kind), m_value(value) {}
    Kind m_kind;
    double m_value;
};

struct Proposal {
    ProposedLength width = ProposedLength::unspecified();
    ProposedLength height = ProposedLength::unspecified();

    static Proposal unspecified() { return {}; }
    static Proposal of(double w, double h) { return {ProposedLength::definite(w), ProposedLength::definite(h)}; }
    static Proposal of(QSizeF s) { return of(s.width(), s.height()); }

    ProposedLength along(Axis axis) const { return axis == Axis::Horizontal ? width : height; }
    ProposedLength across(Axis axis) const { return axis == Axis::Horizontal ? height : width; }
    static Proposal make(Axis axis, ProposedLength main, ProposedLength cross)
    {
        return axis == Axis::Horizontal ? Proposal{main, cross} : Proposal{cross, main};
    }
    friend bool operator==(const Proposal &a, const Proposal &b) { return a.width == b.width && a.height == b.height; }
};

inline double along(QSizeF s, Axis axis)
{
    return axis == Axis::Horizontal ? s.width() : s.height();
}
inline double across(QSizeF s, Axis axis)
{
    return axis == Axis::Horizontal ? s.height() : s.width();
}
inline QSizeF makeSize(Axis axis, double main, double cross)
{
    return axis == Axis::Horizontal ? QSizeF(main, cross) : QSizeF(cross, main);
}

} // namespace kit
