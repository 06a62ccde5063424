#include "kit/Host.h"

#include "kit/Dump.h"
#include "kit/GlyphBlit.h"
#include "kit/HitTest.h"
#include "kit/InputNodes.h"
#include "kit/Painting.h"
#include "kit/Resolver.h"

#include <QPainter>
#include <QTimer>
#include <cmath>

namespace kit {

namespace {

void cancelTasks(std::any &value)
{
    if (auto *task = std::any_cast<TaskNode::Record>(&value))
        task->token.cancel();
}

} // namespace
namespace {

void collectFrames(const Placed &p, QHash<quint64, QRectF> &out)
{
    out.insert(p.node->identity, p.frame);
    for (const Placed &c : p.children)
        collectFrames(c, out);
}

const InteractionNode *interactionOf(const Placed *p)
{
    return dynamic_cast<const InteractionNode *>(p->node);
}

// Depth-first, topmost first: the order in which keys reach handlers.
bool sendKey(const Placed &p, int key)
{
    const std::vector<const Placed *> order = drawingOrder(p);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (sendKey(**it, key))
            return true;
    }
    auto *i = dynamic_cast<const InteractionNode *>(p.node);
    return i && i->key && i->key(key);
}

} // namespace

Host::Host(std::function<View()> build) : build_(std::move(build))
{
    store_.onChange = [this] { invalidate(); };
}

void Host::setEnvironment(Environment env)
{
    env_ = std::move(env);
    invalidate();
}

void Host::invalidate()
{
    const bool wasDirty = dirty_;
    dirty_ = true;
    if (!wasDirty && onInvalidate)
        onInvalidate();
}

Host::~Host()
{
    // A new generation with nothing touched drops every node's state.
    store_.beginEvaluation();
    store_.endEvaluation(cancelTasks);
}

void Host::evaluate()
{
    store_.beginEvaluation();
    View root = build_();
    Resolver resolver(store_);
    resolver.resolve(*root.node(), 1, std::make_shared<const Environment>(env_));
    store_.endEvaluation(cancelTasks);
    // The old tree stays alive until the new one is placed: placed_ points into it.
    root_ = root;
    dirty_ = false;
    for (auto &task : resolver.pendingTasks)
        task();
}

const Placed &Host::layout(const Proposal &proposal)
{
    if (!dirty_ && laidOutFor_ && *laidOutFor_ == proposal)
        return placed_;
    // State changed by handlers during evaluation asks for one more pass; two is the bound.
    for (int pass = 0; pass < 2 && dirty_; ++pass)
        evaluate();
    if (dirty_)
        dirty_ = false;
    const QSizeF size = root_.node()->measure(proposal);
    canvas_ = QSizeF(proposal.width.isDefinite() ? proposal.width.valueOr(0) : size.width(),
                     proposal.height.isDefinite() ? proposal.height.valueOr(0) : size.height());
    const QPointF origin((canvas_.width() - size.width()) / 2, (canvas_.height() - size.height()) / 2);
    placed_ = placeNode(*root_.node(), QRectF(origin, size));
    laidOutFor_ = proposal;
    if (pendingAnimation_) {
        animation_.emplace(framesBefore_, *pendingAnimation_, clock_->now());
        pendingAnimation_.reset();
        framesBefore_.clear();
    }
    updateHover();
    return placed_;
}

void Host::paint(QPainter &painter, const QRectF &visible)
{
    if (!placed_.node)
        return;
    const AnimationFrame *frame = nullptr;
    if (animation_ && !env_.stillRendering) {
        animation_->setNow(clock_->now());
        if (animation_->finished())
            animation_.reset();
        else
            frame = &*animation_;
    }
    const DirectTextScope scope(painter);
    PaintContext context{painter, visible, frame, {}};
    paintPlaced(context, placed_);
}

bool Host::isAnimating() const
{
    if (!animation_ && !pendingAnimation_)
        return false;
    if (pendingAnimation_)
        return true;
    AnimationFrame copy = *animation_;
    copy.setNow(clock_->now());
    return !copy.finished();
}

void Host::withAnimation(Animation animation, const std::function<void()> &change)
{
    if (env_.stillRendering || !placed_.node) {
        change();
        invalidate();
        return;
    }
    framesBefore_.clear();
    collectFrames(placed_, framesBefore_);
    change();
    pendingAnimation_ = animation;
    invalidate();
}

bool Host::tap(QPointF point)
{
    for (const Placed *p : hitChain(placed_, point)) {
        if (auto *i = interactionOf(p); i && i->tap) {
            auto action = i->tap; // the handler may rebuild the tree
            action();
            return true;
        }
    }
    return false;
}

void Host::hover(std::optional<QPointF> point)
{
    pointer_ = point;
    updateHover();
}

void Host::updateHover()
{
    // Recomputed from the topmost hovered nodes after every layout, so a cursor
    // can never stay behind when the node under it goes away.
    std::vector<Hovered> now;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    bool cursorFound = false;
    QString help;
    if (pointer_ && placed_.node) {
        for (const Placed *p : hitChain(placed_, *pointer_)) {
            auto *i = interactionOf(p);
            if (!i)
                continue;
            if (i->hover)
                now.push_back({i->identity, i->hover});
            if (i->cursor && !cursorFound) {
                cursor = *i->cursor;
                cursorFound = true;
            }
            if (i->help && help.isEmpty())
                help = *i->help;
        }
    }
    auto contains = [](const std::vector<Hovered> &list, quint64 id) {
        for (const Hovered &h : list) {
            if (h.identity == id)
                return true;
        }
        return false;
    };
    const std::vector<Hovered> before = std::move(hovered_);
    hovered_ = now;
    cursor_ = cursor;
    help_ = help;
    for (const Hovered &h : before) {
        if (!contains(now, h.identity))
            h.handler(false);
    }
    for (const Hovered &h : now) {
        if (!contains(before, h.identity))
            h.handler(true);
    }
}

bool Host::key(int key)
{
    return placed_.node && sendKey(placed_, key);
}

bool Host::scroll(QPointF point, QPointF delta)
{
    const Axis wanted = std::abs(delta.x()) > std::abs(delta.y()) ? Axis::Horizontal : Axis::Vertical;
    for (const Placed *p : hitChain(placed_, point)) {
        auto *s = dynamic_cast<const ScrollNode *>(p->node);
        if (s && s->axis() == wanted) {
            s->scrollBy(*p, wanted == Axis::Horizontal ? delta.x() : delta.y());
            return true;
        }
    }
    return false;
}

void Host::settleScrolls()
{
    std::function<void(const Placed &)> walk = [&](const Placed &p) {
        if (auto *s = dynamic_cast<const ScrollNode *>(p.node))
            s->settle(p);
        for (const Placed &c : p.children)
            walk(c);
    };
    if (placed_.node)
        walk(placed_);
}

bool Host::drag(DragPhase phase, QPointF point, QPointF translation)
{
    if (phase == DragPhase::Began) {
        dragHandler_ = nullptr;
        for (const Placed *p : hitChain(placed_, point)) {
            if (auto *i = interactionOf(p); i && i->drag) {
                dragHandler_ = i->drag;
                break;
            }
        }
    }
    if (!dragHandler_)
        return false;
    auto handler = dragHandler_;
    if (phase == DragPhase::Ended)
        dragHandler_ = nullptr;
    handler(phase, translation);
    return true;
}

QString Host::treeDump() const
{
    return kit::treeDump(placed_);
}

QMap<QString, QRectF> Host::frames() const
{
    return tagFrames(placed_);
}

} // namespace kit
