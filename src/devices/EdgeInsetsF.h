#pragma once

#include <QHashFunctions>

// Four floating-point insets in points, used by every bezel and padding.
struct EdgeInsetsF {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;

    // The same width on all four sides.
    static EdgeInsetsF uniform(double width) { return EdgeInsetsF{width, width, width, width}; }

    friend bool operator==(const EdgeInsetsF &, const EdgeInsetsF &) = default;
};

inline size_t qHash(const EdgeInsetsF &insets, size_t seed = 0) noexcept
{
    return qHashMulti(seed, insets.top, insets.left, insets.bottom, insets.right);
}
