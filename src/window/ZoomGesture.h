#pragma once

#include <optional>

// Zooming the stage by gesture: a touchpad pinch (Qt's native zoom gesture) and
// Ctrl + wheel. Both turn the zoom into a fixed factor, starting from the
// scale shown when they begin, kept within 0.1 … 3.0.
namespace ZoomGesture {

inline constexpr double minimum = 0.1;
inline constexpr double maximum = 3.0;
// A pinch reports a change only once the magnification moved this much.
inline constexpr double smallestChange = 0.01;
// One wheel notch (120 eighths of a degree) zooms like one menu step.
inline constexpr double wheelStep = 1.25;

double clamped(double factor);
// base × magnification, within the bounds.
double pinched(double base, double magnification);
// The shown scale after a wheel turn of `angleDelta` eighths of a degree
// (positive: away from the user, zooming in).
double wheeled(double shownScale, double angleDelta);

} // namespace ZoomGesture

// One running pinch: remembers the scale it began at, so the whole gesture
// scales from there whatever the zoom did in between.
class PinchTracker {
public:
    // `magnification` is the gesture's total (1 at its start). The new zoom
    // factor, or nothing while the change is too small to report.
    std::optional<double> change(double magnification, double shownScale);
    void end();
    std::optional<double> base() const { return m_base; }

private:
    std::optional<double> m_base;
    double m_reported = 1;
};
