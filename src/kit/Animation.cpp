/*
 * Computes what a running animation shows at a given moment. Time becomes eased progress, and
 * progress becomes a shift and an opacity for each node, depending on whether the node was there
 * before, has just entered or is leaving. setDepartures() must run before departuresAt() can
 * return anything. Separately, withAnimation() keeps the current transaction in a per-thread
 * pointer.
 */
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
    // Finds the curve parameter s whose x equals t, then returns y there. Forty halvings narrow
    // the interval to 2^-40, and the search relies on x rising with s.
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
    // The exact ends skip the bisection, which would only come close to 0 and 1; finished() tests
    // for progress >= 1.
    if (t == 0 || t == 1)
        return t;
    switch (curve) {
    case Curve::Linear:
        return t;
    case Curve::EaseOut:
        return bezier(0, 0, 0.58, 1, t);
    case Curve::EaseInOut:
        return bezier(0.42, 0, 0.58, 1, t);
    }
    return t;
}

namespace {

thread_local const Animation *transaction = nullptr;

// Where a node with a move transition sits while fully outside.
QPointF awayShift(const Node &node, const QRectF &frame)
{
    // A frame at y 100 with height 50 moves by -150 for Top, until its bottom reaches 0, but by
    // its own height of 50 for the default case.
    switch (node.transition.edge) {
    case Edge::Top:
        return QPointF(0, -frame.bottom());
    case Edge::Leading:
        return QPointF(-frame.right(), 0);
    case Edge::Trailing:
        return QPointF(frame.width(), 0);
    default:
        return QPointF(0, frame.height());
    }
}

} // namespace

void withAnimation(Animation animation, const std::function<void()> &change)
{
    // The pointer refers to this call's parameter, so it is valid only while the change runs.
    // Putting back the outer one lets the rest of an enclosing change keep its animation.
    const Animation *outer = transaction;
    transaction = &animation;
    change();
    transaction = outer;
}

const Animation *currentAnimation()
{
    return transaction;
}

double AnimationFrame::progressAt(double now) const
{
    // Also keeps the division below away from a zero duration.
    if (m_animation.duration <= 0)
        return 1;
    return curveValue(m_animation.curve, (now - m_start) / m_animation.duration);
}

AnimatedPlacement AnimationFrame::placementOf(const Node &node, const QRectF &finalFrame, QPointF inherited) const
{
    const double p = progress();
    if (p >= 1)
        return {};
    // A known earlier frame takes precedence over any transition. Going from x 100 to 40 at p =
    // 0.25 gives a shift of 60 * 0.75 = 45, so the node shows at 85. Only the position is
    // interpolated, not the size.
    auto it = m_before.frames.constFind(node.identity);
    if (it != m_before.frames.constEnd())
        return {(it->topLeft() - finalFrame.topLeft()) * (1 - p), 1};
    switch (node.transition.kind) {
    case Transition::Kind::None:
        return {inherited, 1};
    case Transition::Kind::Opacity:
        return {inherited, p};
    case Transition::Kind::Move:
        return {awayShift(node, finalFrame) * (1 - p), node.transition.fades ? p : 1};
    }
    return {inherited, 1};
}

AnimatedPlacement AnimationFrame::exitPlacementOf(const Node &node, const QRectF &frame) const
{
    const double p = progress();
    if (p >= 1)
        return {QPointF(), 0};
    // With no transition the node stays in place at full opacity until progress reaches 1, where
    // the check above hides it.
    switch (node.transition.kind) {
    case Transition::Kind::None:
        return {};
    case Transition::Kind::Opacity:
        return {QPointF(), 1 - p};
    case Transition::Kind::Move:
        return {awayShift(node, frame) * p, node.transition.fades ? 1 - p : 1};
    }
    return {};
}

double AnimationFrame::opacityOf(const Node &node, double finalOpacity) const
{
    const double p = progress();
    auto it = m_before.opacities.constFind(node.identity);
    if (p >= 1 || it == m_before.opacities.constEnd())
        return finalOpacity;
    return *it + (finalOpacity - *it) * p;
}

void AnimationFrame::setDepartures(std::vector<Departure> departures, std::vector<NodePtr> keepAlive)
{
    m_departures = std::move(departures);
    m_keepAlive = std::move(keepAlive);
    // The index holds positions in m_departures, so it is rebuilt whenever that list is replaced.
    m_departureIndex.clear();
    for (size_t i = 0; i < m_departures.size(); ++i)
        m_departureIndex.insert(m_departures[i].anchor, i);
}

std::vector<const Placed *> AnimationFrame::departuresAt(quint64 anchor) const
{
    std::vector<const Placed *> out;
    if (m_departureIndex.isEmpty())
        return out;
    // In the order they were found (QMultiHash yields the latest first).
    QList<size_t> indices = m_departureIndex.values(anchor);
    std::sort(indices.begin(), indices.end());
    // The pointers lead into m_departures and last until the next setDepartures().
    for (size_t i : indices)
        out.push_back(&m_departures[i].placed);
    return out;
}

} // namespace kit
