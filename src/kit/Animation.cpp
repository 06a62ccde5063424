#include "kit/Animation.h"

#include "kit/Node.h"

#include <algorithm>
#include <cmath>

namespace kit {
namespace {

// Solves a CSS-style cubic Bézier timing function by bisection (monotone in x).
double bezier(double x1, double y1, double x2, double y2, double t)
{
    auto at = [](double a, double b, double s) {
        const double u = 1 - s;
        return 3 * u * u * s * a + 3 * u * s * s * b + s * s * s;
    };
    double lo = 0, hi = 1, s = t;
    for (int i = 0; i < 40; ++i) {
        s = (lo + hi) / 2;
        if (at(x1, x2, s) < t)
            lo = s;
        else
            hi = s;
    }
    return at(y1, y2, s);
}

} // namespace

double curveValue(Curve curve, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    if (t == 0 || t == 1)
        return t;
    switch (curve) {
    case Curve::Linear: return t;
    case Curve::EaseOut: return bezier(0, 0, 0.58, 1, t);
    case Curve::EaseInOut: return bezier(0.42, 0, 0.58, 1, t);
    }
    return t;
}

double AnimationFrame::progress() const
{
    if (animation_.duration <= 0)
        return 1;
    return curveValue(animation_.curve, (now_ - start_) / animation_.duration);
}

AnimatedPlacement AnimationFrame::placementOf(const Node &node, const QRectF &finalFrame) const
{
    const double p = progress();
    if (p >= 1)
        return {};
    auto it = before_.constFind(node.identity);
    if (it != before_.constEnd())
        return {(it->topLeft() - finalFrame.topLeft()) * (1 - p), 1};
    switch (node.transition.kind) {
    case Transition::Kind::None: return {};
    case Transition::Kind::Opacity: return {QPointF(), p};
    case Transition::Kind::Move: {
        QPointF away;
        switch (node.transition.edge) {
        case Edge::Top: away = QPointF(0, -finalFrame.bottom()); break;
        case Edge::Leading: away = QPointF(-finalFrame.right(), 0); break;
        case Edge::Trailing: away = QPointF(finalFrame.width(), 0); break;
        default: away = QPointF(0, finalFrame.height()); break;
        }
        return {away * (1 - p), 1};
    }
    }
    return {};
}

} // namespace kit
