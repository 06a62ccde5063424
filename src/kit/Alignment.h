/*
 * Describes where a child sits in spare space and which sides an inset applies to. An Alignment
 * pairs one value per axis, fraction() turns either value into a share of the free space, and
 * Insets::edges() turns a set of Edge bits into four distances.
 */
#pragma once

#include <QMarginsF>

namespace kit {

// Cross-axis alignments. FirstTextBaseline/LastTextBaseline align rows of text
// by their baselines; views without text count their bottom edge as baseline.
enum class HAlign { Leading, Center, Trailing };
enum class VAlign { Top, Center, Bottom, FirstTextBaseline, LastTextBaseline };

struct Alignment {
    HAlign horizontal = HAlign::Center;
    VAlign vertical = VAlign::Center;

    static constexpr Alignment center() { return {HAlign::Center, VAlign::Center}; }
    static constexpr Alignment leading() { return {HAlign::Leading, VAlign::Center}; }
    static constexpr Alignment trailing() { return {HAlign::Trailing, VAlign::Center}; }
    static constexpr Alignment top() { return {HAlign::Center, VAlign::Top}; }
    static constexpr Alignment bottom() { return {HAlign::Center, VAlign::Bottom}; }
    static constexpr Alignment topLeading() { return {HAlign::Leading, VAlign::Top}; }
    static constexpr Alignment topTrailing() { return {HAlign::Trailing, VAlign::Top}; }
    static constexpr Alignment bottomLeading() { return {HAlign::Leading, VAlign::Bottom}; }
    static constexpr Alignment bottomTrailing() { return {HAlign::Trailing, VAlign::Bottom}; }
};

// Fraction of the free space that goes before the child (0, 0.5, 1).
inline double fraction(HAlign a)
{
    // With 100 points for a child of 60, Center puts 0.5 * 40 = 20 before it.
    return a == HAlign::Leading ? 0.0 : a == HAlign::Center ? 0.5 : 1.0;
}
inline double fraction(VAlign a)
{
    // Both baseline cases end in 1.0, the same as Bottom.
    return a == VAlign::Top ? 0.0 : a == VAlign::Center ? 0.5 : 1.0;
}

// Edge sets for padding.
enum Edge : unsigned {
    // One bit per side, so sets combine with | and are tested with &: Top | Leading is 3.
    Top = 1,
    Leading = 2,
    Bottom = 4,
    Trailing = 8,
    Horizontal = Leading | Trailing,
    Vertical = Top | Bottom,
    All = 15
};

struct Insets {
    double top = 0, leading = 0, bottom = 0, trailing = 0;
    static Insets all(double v) { return {v, v, v, v}; }
    static Insets edges(unsigned edges, double v)
    {
        // The order is top, leading, bottom, trailing: edges(Horizontal, 16) gives {0, 16, 0, 16}.
        return {edges & Edge::Top ? v : 0, edges & Edge::Leading ? v : 0, edges & Edge::Bottom ? v : 0,
                edges & Edge::Trailing ? v : 0};
    }
};

} // namespace kit
