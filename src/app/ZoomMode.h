#pragma once

// The canvas zoom: a fixed factor of the device's point size, or the largest
// scale at which the canvas's layout fits the window.
class ZoomMode {
public:
    enum class Kind { fit, scale };

    static ZoomMode fit() { return ZoomMode(Kind::fit, 1.0); }
    static ZoomMode scale(double factor) { return ZoomMode(Kind::scale, factor); }

    Kind kind() const { return m_kind; }
    bool isFit() const { return m_kind == Kind::fit; }
    // The fixed factor; meaningful only for `scale`.
    double factor() const { return m_factor; }

    // Both fit, or both a fixed factor with equal factors. A factor that is
    // not a number compares unequal to everything, itself included.
    bool operator==(const ZoomMode &other) const
    {
        if (m_kind != other.m_kind)
            return false;
        return m_kind == Kind::fit || m_factor == other.m_factor;
    }

    // One zoom step in or out. `lastFitScale` is where a step out of `fit`
    // starts. Steps are a factor of 1.25, unrounded, kept within 0.1 … 3.0.
    ZoomMode zoomedIn(double lastFitScale) const;
    ZoomMode zoomedOut(double lastFitScale) const;

    static constexpr double step = 1.25;
    static constexpr double minimum = 0.1;
    static constexpr double maximum = 3.0;

private:
    ZoomMode(Kind kind, double factor) : m_kind(kind), m_factor(factor) {}
    double base(double lastFitScale) const;

    Kind m_kind;
    double m_factor;
};
