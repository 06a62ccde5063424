#include "kit/Host.h"

#include "kit/Dump.h"
#include "kit/Resolver.h"
#include "kit/input/HitTest.h"
#include "kit/input/InputNodes.h"
#include "kit/input/ScrollKeys.h"
#include "kit/input/Scrolling.h"
#include "kit/paint/EffectNodes.h"
#include "kit/paint/LivePictureNode.h"
#include "kit/paint/Painting.h"
#include "kit/text/GlyphBlit.h"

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

// Calls `found` with every live picture node of a placed tree and the area
// it shows in root coordinates: its frame through the transforms above it,
// cut by the clips above it.
template <class Found> void forEachLive(const Placed &p, QTransform toRoot, QRectF bound, const Found &found)
{
    if (const std::optional<QTransform> own = p.node->transform(p))
        toRoot = *own * toRoot;
    if (const std::optional<QPainterPath> clip = p.node->clip(p))
        bound &= toRoot.mapRect(clip->boundingRect());
    if (bound.isEmpty())
        return;
    if (const auto *live = dynamic_cast<const LivePictureNode *>(p.node))
        found(*live, toRoot.mapRect(p.frame) & bound);
    for (const Placed &child : p.children)
        forEachLive(child, toRoot, bound, found);
}

void forEachLive(const Placed &root, const std::function<void(const LivePictureNode &, const QRectF &)> &found)
{
    if (!root.node)
        return;
    constexpr double far = 1e9;
    forEachLive(root, QTransform(), QRectF(-far, -far, 2 * far, 2 * far), found);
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

// Frames noted before a change, of the nodes `nodes`, moved by `shift`.
void moveFrames(AnimationSnapshot &snapshot, const QSet<quint64> &nodes, QPointF shift)
{
    for (auto it = snapshot.frames.begin(); it != snapshot.frames.end(); ++it) {
        if (nodes.contains(it.key()))
            it.value().translate(shift);
    }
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

Host::Host(std::function<View()> build) : m_build(std::move(build))
{
    m_selector.onChange = [this] { repaint(); };
    m_store.onChange = [this] { invalidate(); };
    m_store.onScroll = [this](quint64 identity) { scrolled(identity); };
    m_store.onAnimatedChange = [this](const Animation &animation) { beginAnimatedChange(animation); };
    m_liveWatcher = std::make_shared<LivePicture::Watcher>([this](const LivePicture *picture) { liveChanged(picture); });
}

void Host::setEnvironment(Environment env)
{
    m_env = std::move(env);
    invalidate();
}

void Host::invalidate()
{
    const bool wasDirty = m_dirty;
    m_dirty = true;
    if (!wasDirty && onInvalidate)
        onInvalidate();
}

void Host::scrolled(quint64 identity)
{
    if (!m_placed.node)
        return;
    Placed *scroll = findScroller(m_placed, identity);
    if (!scroll) {
        invalidate();
        return;
    }
    // Moved even when an evaluation is pending (the offset callback changed
    // state): an animation that change starts must begin from the content
    // at its new offset, or the content would slide there.
    auto *node = static_cast<const ScrollNode *>(scroll->node);
    const QPointF shift = node->replace(*scroll);
    if (shift.isNull())
        return;
    // Scrolling is never animated: what a pending or running animation
    // starts from moves with the content, which so follows the offset at
    // once while everything else keeps easing.
    const bool running = m_animation && m_started && m_animation->progressAt(m_clock->now()) < 1;
    if (m_pendingAnimation || running) {
        QSet<quint64> moved;
        collectIdentities(scroll->children.front(), moved);
        if (m_pendingAnimation)
            moveFrames(m_before, moved, shift);
        if (running) {
            Started again = std::move(*m_started);
            moveFrames(again.before, moved, shift);
            for (Departure &d : again.departures) {
                if (moved.contains(d.anchor))
                    translatePlaced(d.placed, shift);
            }
            startAnimation(std::move(again));
        }
    }
    // What lies under the pointer moved.
    updateHover();
    if (onInvalidate)
        onInvalidate();
}

Host::~Host()
{
    // The owner is partly gone by now (a widget's own members die before the
    // host it inherits): state dropped below may still change things (a
    // player stopping clears its live picture's frame, a handler sets a
    // state), and none of it may call back into the owner.
    m_liveWatcher.reset();
    onInvalidate = nullptr;
    onRepaint = nullptr;
    onRepaintArea = nullptr;
    m_store.onChange = nullptr;
    m_store.onScroll = nullptr;
    m_store.onAnimatedChange = nullptr;
    m_selector.onChange = nullptr;
    // A new generation with nothing touched drops every node's state.
    m_store.beginEvaluation();
    m_store.endEvaluation(cancelTasks);
}

void Host::evaluate()
{
    m_store.beginEvaluation();
    const View input = m_build();
    Resolver resolver(m_store);
    NodePtr root = resolver.resolveRoot(*input.node(), 1, std::make_shared<const Environment>(m_env));
    m_store.endEvaluation(cancelTasks);
    // The old tree stays alive until the new one is placed: m_placed points into it.
    m_root = std::move(root);
    m_dirty = false;
    for (auto &task : resolver.pendingTasks)
        task();
}

const Placed &Host::layout(const Proposal &proposal)
{
    if (!m_dirty && m_laidOutFor && *m_laidOutFor == proposal)
        return m_placed;
    // A starting animation needs the tree shown so far: what left it may leave by a transition.
    std::vector<NodePtr> previousTree;
    Placed previous;
    if (m_pendingAnimation && m_root && m_placed.node) {
        keepTree(m_root, previousTree);
        previous = m_placed;
    }
    // State changed by handlers during evaluation asks for one more pass; two is the bound.
    for (int pass = 0; pass < 2 && m_dirty; ++pass)
        evaluate();
    if (m_dirty)
        m_dirty = false;
    const QSizeF size = m_root->measure(proposal);
    m_canvas = QSizeF(proposal.width.isDefinite() ? proposal.width.valueOr(0) : size.width(),
                      proposal.height.isDefinite() ? proposal.height.valueOr(0) : size.height());
    const QPointF origin((m_canvas.width() - size.width()) / 2, (m_canvas.height() - size.height()) / 2);
    m_placed = placeNode(*m_root, QRectF(origin, size), proposal);
    m_laidOutFor = proposal;
    if (m_pendingAnimation) {
        Started started{std::move(m_before), *m_pendingAnimation, m_clock->now(), {}, {}};
        m_pendingAnimation.reset();
        m_before = {};
        if (previous.node) {
            QSet<quint64> present;
            collectIdentities(m_placed, present);
            collectDepartures(previous, present, started.departures);
        }
        if (!started.departures.empty())
            started.keepAlive = std::move(previousTree);
        startAnimation(std::move(started));
    }
    m_selector.dropStale(m_placed);
    updateHover();
    forEachLive(m_placed, [this](const LivePictureNode &node, const QRectF &) {
        if (node.picture())
            node.picture()->watch(m_liveWatcher);
    });
    return m_placed;
}

QRectF Host::liveArea(const LivePicture *picture) const
{
    QRectF area;
    forEachLive(m_placed, [picture, &area](const LivePictureNode &node, const QRectF &shown) {
        if (node.picture().get() == picture)
            area |= shown;
    });
    return area;
}

void Host::liveChanged(const LivePicture *picture)
{
    // A pending evaluation repaints everything anyway; an animation moves
    // frames between paints, so its next frame draws the new picture.
    if (m_dirty || isAnimating())
        return;
    const QRectF area = liveArea(picture);
    if (area.isEmpty())
        return;
    if (onRepaintArea)
        onRepaintArea(area);
    else
        repaint();
}

void Host::paint(QPainter &painter, const QRectF &visible)
{
    if (!m_placed.node)
        return;
    const AnimationFrame *frame = nullptr;
    if (m_animation && !m_env.staticRendering) {
        m_animation->setNow(m_clock->now());
        if (m_animation->finished()) {
            m_animation.reset();
            m_started.reset();
        } else
            frame = &*m_animation;
    }
    const DirectTextScope scope(painter);
    PaintContext context{painter, visible, frame, {}};
    if (m_selector.selection() && !m_env.staticRendering)
        context.selection = &*m_selector.selection();
    paintPlaced(context, m_placed);
}

void Host::startAnimation(Started started)
{
    AnimationFrame frame(started.before, started.animation, started.start);
    if (!started.departures.empty())
        frame.setDepartures(started.departures, started.keepAlive);
    m_animation.emplace(std::move(frame));
    m_started = std::move(started);
}

bool Host::isAnimating() const
{
    if (m_pendingAnimation)
        return true;
    return m_animation && m_animation->progressAt(m_clock->now()) < 1;
}

void Host::beginAnimatedChange(Animation animation)
{
    if (m_env.staticRendering || !m_placed.node)
        return;
    // Several changes before the next layout animate together from the first one's picture.
    if (!m_pendingAnimation) {
        if (m_animation)
            m_animation->setNow(m_clock->now());
        m_before = {};
        snapshot(m_placed, m_animation ? &*m_animation : nullptr, QPointF(), m_before);
    }
    m_pendingAnimation = animation;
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
    for (const Placed *p : hitChain(m_placed, point)) {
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
    m_pointer = point;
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
    if (m_pointer && m_placed.node) {
        for (const Placed *p : hitChain(m_placed, *m_pointer)) {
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
    const std::vector<Hovered> before = std::move(m_hovered);
    m_hovered = now;
    m_cursor = cursor;
    m_help = help;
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
    return m_placed.node && sendKey(m_placed, key);
}

bool Host::scrollKey(int key)
{
    // The page under the pointer; with the pointer on no page (the Mac
    // store's sidebar, the margin around a device), the one in the middle.
    const QRectF canvas(QPointF(0, 0), m_canvas);
    if (m_pointer && canvas.contains(*m_pointer) && ScrollKeys::scroll(m_placed, *m_pointer, key))
        return true;
    return ScrollKeys::scroll(m_placed, canvas.center(), key);
}

bool Host::scroll(QPointF point, QPointF delta, Qt::KeyboardModifiers modifiers)
{
    return Scrolling::scroll(m_placed, point, delta, modifiers);
}

void Host::settleScrolls()
{
    Scrolling::settle(m_placed);
}

bool Host::drag(DragPhase phase, QPointF point, QPointF translation)
{
    if (phase == DragPhase::Began) {
        m_dragHandler = nullptr;
        const std::vector<const Placed *> hits = hitChain(m_placed, point);
        // A scroll bar's thumb lies over the content: it takes the drag first.
        if (m_scrollDrag.beginOnThumb(m_placed, hits, point))
            return true;
        if (m_selector.begin(m_placed, hits, point))
            return true;
        for (const Placed *p : hits) {
            if (auto *i = interactionOf(p); i && i->drag) {
                m_dragHandler = i->drag;
                break;
            }
        }
        // A handler anywhere under the point (the gallery's pager around its
        // scroller) keeps its own meaning of a drag.
        if (!m_dragHandler && m_scrollDrag.begin(hits))
            return true;
    }
    if (m_selector.isSelecting()) {
        m_selector.extend(m_placed, point);
        if (phase == DragPhase::Ended)
            m_selector.end();
        return true;
    }
    if (m_scrollDrag.isDragging()) {
        if (phase == DragPhase::Ended)
            m_scrollDrag.end(m_placed, translation);
        else
            m_scrollDrag.move(m_placed, translation);
        return true;
    }
    if (!m_dragHandler)
        return false;
    auto handler = m_dragHandler;
    if (phase == DragPhase::Ended)
        m_dragHandler = nullptr;
    handler(phase, translation);
    return true;
}

void Host::clearSelection()
{
    m_selector.clear();
}

bool Host::selectWord(QPointF point)
{
    return m_selector.selectWord(m_placed, hitChain(m_placed, point), point);
}

void Host::repaint()
{
    if (onRepaint)
        onRepaint();
}

QString Host::treeDump() const
{
    return kit::treeDump(m_placed);
}

QMap<QString, QRectF> Host::frames() const
{
    return tagFrames(m_placed);
}

QMap<QString, ShownFrame> Host::shown()
{
    const AnimationFrame *frame = nullptr;
    if (m_animation && !m_env.staticRendering) {
        m_animation->setNow(m_clock->now());
        if (!m_animation->finished())
            frame = &*m_animation;
    }
    return shownTags(m_placed, frame);
}

} // namespace kit
