#include "kit/Host.h"

#include "kit/Dump.h"
#include "kit/EffectNodes.h"
#include "kit/GlyphBlit.h"
#include "kit/HitTest.h"
#include "kit/InputNodes.h"
#include "kit/LeafNodes.h"
#include "kit/Painting.h"
#include "kit/Resolver.h"

#include <QPainter>
#include <QSet>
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

// Frames and opacities as shown now; `running` adds the shift and fade of an
// animation still under way. `inherited` is the parent's absolute shift.
void snapshot(const Placed &p, const AnimationFrame *running, QPointF inherited, AnimationSnapshot &out)
{
    const QPointF shift = running ? running->placementOf(*p.node, p.frame, inherited).shift : QPointF();
    out.frames.insert(p.node->identity, p.frame.translated(shift));
    if (auto *o = dynamic_cast<const OpacityNode *>(p.node))
        out.opacities.insert(o->identity, running ? running->opacityOf(*o, o->value()) : o->value());
    for (const Placed &c : p.children)
        snapshot(c, running, shift, out);
}

// Shares ownership of a whole tree, so placed records of it stay valid after
// a new evaluation has replaced it (components rebuild their children).
void keepTree(const NodePtr &node, std::vector<NodePtr> &out)
{
    out.push_back(node);
    for (const NodePtr &child : node->children) {
        if (child)
            keepTree(child, out);
    }
}

void collectIdentities(const Placed &p, QSet<quint64> &out)
{
    out.insert(p.node->identity);
    for (const Placed &c : p.children)
        collectIdentities(c, out);
}

// Subtrees of `previous` that are gone from the new tree and have a transition
// to leave by; a gone subtree without one goes at once with all it holds.
void collectDepartures(const Placed &previous, const QSet<quint64> &present, std::vector<Departure> &out)
{
    for (const Placed &c : previous.children) {
        if (present.contains(c.node->identity))
            collectDepartures(c, present, out);
        else if (c.node->transition.kind != Transition::Kind::None)
            out.push_back({previous.node->identity, c});
    }
}

const InteractionNode *interactionOf(const Placed *p)
{
    return dynamic_cast<const InteractionNode *>(p->node);
}

const Placed *findPlaced(const Placed &p, quint64 identity)
{
    if (p.node->identity == identity)
        return &p;
    for (const Placed &c : p.children) {
        if (const Placed *found = findPlaced(c, identity))
            return found;
    }
    return nullptr;
}

const TextNode *selectableTextOf(const Placed *p)
{
    auto *t = p ? dynamic_cast<const TextNode *>(p->node) : nullptr;
    return t && t->isSelectable() ? t : nullptr;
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
    store_.onAnimatedChange = [this](const Animation &animation) { beginAnimatedChange(animation); };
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
    const View input = build_();
    Resolver resolver(store_);
    NodePtr root = resolver.resolveRoot(*input.node(), 1, std::make_shared<const Environment>(env_));
    store_.endEvaluation(cancelTasks);
    // The old tree stays alive until the new one is placed: placed_ points into it.
    root_ = std::move(root);
    dirty_ = false;
    for (auto &task : resolver.pendingTasks)
        task();
}

const Placed &Host::layout(const Proposal &proposal)
{
    if (!dirty_ && laidOutFor_ && *laidOutFor_ == proposal)
        return placed_;
    // A starting animation needs the tree shown so far: what left it may leave by a transition.
    std::vector<NodePtr> previousTree;
    Placed previous;
    if (pendingAnimation_ && root_ && placed_.node) {
        keepTree(root_, previousTree);
        previous = placed_;
    }
    // State changed by handlers during evaluation asks for one more pass; two is the bound.
    for (int pass = 0; pass < 2 && dirty_; ++pass)
        evaluate();
    if (dirty_)
        dirty_ = false;
    const QSizeF size = root_->measure(proposal);
    canvas_ = QSizeF(proposal.width.isDefinite() ? proposal.width.valueOr(0) : size.width(),
                     proposal.height.isDefinite() ? proposal.height.valueOr(0) : size.height());
    const QPointF origin((canvas_.width() - size.width()) / 2, (canvas_.height() - size.height()) / 2);
    placed_ = placeNode(*root_, QRectF(origin, size), proposal);
    laidOutFor_ = proposal;
    if (pendingAnimation_) {
        AnimationFrame frame(std::move(before_), *pendingAnimation_, clock_->now());
        pendingAnimation_.reset();
        before_ = {};
        std::vector<Departure> departures;
        if (previous.node) {
            QSet<quint64> present;
            collectIdentities(placed_, present);
            collectDepartures(previous, present, departures);
        }
        if (!departures.empty())
            frame.setDepartures(std::move(departures), std::move(previousTree));
        animation_.emplace(std::move(frame));
    }
    dropStaleSelection();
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
    if (selection_ && !env_.stillRendering)
        context.selection = &*selection_;
    paintPlaced(context, placed_);
}

bool Host::isAnimating() const
{
    if (pendingAnimation_)
        return true;
    return animation_ && animation_->progressAt(clock_->now()) < 1;
}

void Host::beginAnimatedChange(Animation animation)
{
    if (env_.stillRendering || !placed_.node)
        return;
    // Several changes before the next layout animate together from the first one's picture.
    if (!pendingAnimation_) {
        if (animation_)
            animation_->setNow(clock_->now());
        before_ = {};
        snapshot(placed_, animation_ ? &*animation_ : nullptr, QPointF(), before_);
    }
    pendingAnimation_ = animation;
}

void Host::withAnimation(Animation animation, const std::function<void()> &change)
{
    beginAnimatedChange(animation);
    kit::withAnimation(animation, change);
    invalidate();
}

bool Host::tap(QPointF point)
{
    clearSelection();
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
        selecting_ = false;
        clearSelection();
        for (const Placed *p : hitChain(placed_, point)) {
            if (const TextNode *t = selectableTextOf(p)) {
                const SelectableText where = t->selectable(*p);
                const int at = textIndexAt(where, pointIn(placed_, *p, point).value_or(point) - p->frame.topLeft());
                selection_ = TextSelection{t->identity, where.text, at, at};
                selecting_ = true;
                return true;
            }
            if (auto *i = interactionOf(p); i && i->drag) {
                dragHandler_ = i->drag;
                break;
            }
        }
    }
    if (selecting_) {
        selectTo(point);
        if (phase == DragPhase::Ended) {
            selecting_ = false;
            if (selection_ && selection_->isEmpty())
                clearSelection();
        }
        return true;
    }
    if (!dragHandler_)
        return false;
    auto handler = dragHandler_;
    if (phase == DragPhase::Ended)
        dragHandler_ = nullptr;
    handler(phase, translation);
    return true;
}

void Host::clearSelection()
{
    selecting_ = false;
    if (!selection_)
        return;
    selection_.reset();
    repaint();
}

bool Host::selectWord(QPointF point)
{
    clearSelection();
    const std::vector<const Placed *> chain = hitChain(placed_, point);
    const TextNode *t = chain.empty() ? nullptr : selectableTextOf(chain.front());
    if (!t)
        return false;
    const Placed &text = *chain.front();
    const SelectableText where = t->selectable(text);
    const auto [from, to] = wordAt(where, pointIn(placed_, text, point).value_or(point) - text.frame.topLeft());
    if (from < to) {
        selection_ = TextSelection{t->identity, where.text, from, to};
        repaint();
    }
    return true;
}

void Host::selectTo(QPointF point)
{
    if (!selection_ || !placed_.node)
        return;
    const Placed *p = findPlaced(placed_, selection_->identity);
    const TextNode *t = selectableTextOf(p);
    if (!t) {
        clearSelection();
        return;
    }
    const int focus = textIndexAt(t->selectable(*p), pointIn(placed_, *p, point).value_or(point) - p->frame.topLeft());
    if (focus != selection_->focus) {
        selection_->focus = focus;
        repaint();
    }
}

void Host::dropStaleSelection()
{
    // The selection belongs to one text as it was: gone, no longer selectable
    // or with other characters, nothing of it is left to show or copy.
    if (!selection_)
        return;
    const Placed *p = findPlaced(placed_, selection_->identity);
    const TextNode *t = selectableTextOf(p);
    if (!t || !p->text || p->text->text != selection_->text) {
        // Called while laying out for a paint: that paint already shows it gone.
        selection_.reset();
        selecting_ = false;
    }
}

void Host::repaint()
{
    if (onRepaint)
        onRepaint();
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
