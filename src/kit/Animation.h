#pragma once

#include "kit/Node.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointF>
#include <QRectF>
#include <functional>
#include <vector>

namespace kit {

// Time source in seconds; tests inject a manual one.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0;
};

class SystemClock : public Clock {
public:
    SystemClock() { m_timer.start(); }
    double now() const override { return double(m_timer.nsecsElapsed()) / 1e9; }

private:
    QElapsedTimer m_timer;
};

class ManualClock : public Clock {
public:
    double now() const override { return m_time; }
    void advance(double seconds) { m_time += seconds; }
    void set(double seconds) { m_time = seconds; }

private:
    double m_time = 0;
};

enum class Curve { Linear, EaseOut, EaseInOut };

struct Animation {
    Curve curve = Curve::EaseInOut;
    double duration = 0.35;
    static Animation easeOut(double seconds) { return {Curve::EaseOut, seconds}; }
    static Animation easeInOut(double seconds) { return {Curve::EaseInOut, seconds}; }
    static Animation linear(double seconds) { return {Curve::Linear, seconds}; }
};

// Progress along a curve for linear time t in [0, 1] (clamped). The ease curves
// are the cubic Béziers (0,0,0.58,1) and (0.42,0,0.58,1).
double curveValue(Curve curve, double t);

// Runs `change` inside an animated transaction: state set during it asks the
// page that owns the state to animate the result (like a host's withAnimation).
// Usable in tap, key and drag handlers and in tasks; nests (the inner one wins).
void withAnimation(Animation animation, const std::function<void()> &change);
// The transaction's animation while `withAnimation` runs, else null.
const Animation *currentAnimation();

struct AnimatedPlacement {
    QPointF shift; // to add to the final frame's position
    double opacity = 1;
};

// What an animation starts from: the frames and opacities shown before the change.
struct AnimationSnapshot {
    QHash<quint64, QRectF> frames;
    QHash<quint64, double> opacities;
};

// A subtree that left the tree and leaves by its transition. `anchor` is the
// nearest ancestor still present: the subtree is painted after it.
struct Departure {
    quint64 anchor = 0;
    Placed placed;
};

// One running animation: frames before the change, interpolated towards the
// frames after it. Nodes without a frame before enter by their transition,
// departed ones leave by theirs.
class AnimationFrame {
public:
    AnimationFrame(AnimationSnapshot before, Animation animation, double start)
        : m_before(std::move(before)), m_animation(animation), m_start(start)
    {
    }
    void setNow(double now) { m_now = now; }
    double progress() const { return progressAt(m_now); }
    double progressAt(double now) const;
    bool finished() const { return progress() >= 1; }
    // `inherited` is the absolute shift of the nearest painted ancestor: nodes
    // with no frame before and no transition move with it.
    AnimatedPlacement placementOf(const Node &node, const QRectF &finalFrame, QPointF inherited = {}) const;
    AnimatedPlacement exitPlacementOf(const Node &node, const QRectF &frame) const;
    double opacityOf(const Node &node, double finalOpacity) const;

    // `keepAlive` owns the departed nodes (the placed trees point into them).
    void setDepartures(std::vector<Departure> departures, std::vector<NodePtr> keepAlive);
    std::vector<const Placed *> departuresAt(quint64 anchor) const;

private:
    AnimationSnapshot m_before;
    Animation m_animation;
    double m_start;
    double m_now = 0;
    std::vector<Departure> m_departures;
    QMultiHash<quint64, size_t> m_departureIndex;
    std::vector<NodePtr> m_keepAlive;
};

} // namespace kit
