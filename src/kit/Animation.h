#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QPointF>
#include <QRectF>

namespace kit {

class Node;

// Time source in seconds; tests inject a manual one.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual double now() const = 0;
};

class SystemClock : public Clock
{
public:
    SystemClock() { timer_.start(); }
    double now() const override { return double(timer_.nsecsElapsed()) / 1e9; }

private:
    QElapsedTimer timer_;
};

class ManualClock : public Clock
{
public:
    double now() const override { return time_; }
    void advance(double seconds) { time_ += seconds; }
    void set(double seconds) { time_ = seconds; }

private:
    double time_ = 0;
};

enum class Curve { Linear, EaseOut, EaseInOut };

struct Animation
{
    Curve curve = Curve::EaseInOut;
    double duration = 0.35;
    static Animation easeOut(double seconds) { return {Curve::EaseOut, seconds}; }
    static Animation easeInOut(double seconds) { return {Curve::EaseInOut, seconds}; }
    static Animation linear(double seconds) { return {Curve::Linear, seconds}; }
};

// Progress along a curve for linear time t in [0, 1] (clamped). The ease curves
// are the cubic Béziers (0,0,0.58,1) and (0.42,0,0.58,1).
double curveValue(Curve curve, double t);

struct AnimatedPlacement
{
    QPointF shift;     // to add to the final frame's position
    double opacity = 1;
};

// One running animation: frames before the change, interpolated towards the
// frames after it. Nodes without a frame before enter by their transition.
class AnimationFrame
{
public:
    AnimationFrame(QHash<quint64, QRectF> before, Animation animation, double start)
        : before_(std::move(before)), animation_(animation), start_(start)
    {
    }
    void setNow(double now) { now_ = now; }
    double progress() const;
    bool finished() const { return progress() >= 1; }
    AnimatedPlacement placementOf(const Node &node, const QRectF &finalFrame) const;

private:
    QHash<quint64, QRectF> before_;
    Animation animation_;
    double start_;
    double now_ = 0;
};

} // namespace kit
