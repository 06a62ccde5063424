#pragma once

#include "kit/Animation.h"
#include "kit/Dump.h"
#include "kit/Environment.h"
#include "kit/LivePicture.h"
#include "kit/Node.h"
#include "kit/StateStore.h"
#include "kit/View.h"
#include "kit/input/ScrollDrag.h"
#include "kit/input/TextSelector.h"

#include <QMap>
#include <functional>
#include <optional>

class QPainter;

namespace kit {

// Runs one page: evaluates the root builder with the environment and state,
// lays it out, paints it and routes input. The widget and the image renderer
// are thin shells around it. Coordinates are the root's points.
class Host {
public:
    explicit Host(std::function<View()> build);
    // Cancels every running task: work that finishes after its page is gone
    // must see its token cancelled instead of touching freed state.
    ~Host();
    Host(const Host &) = delete;
    Host &operator=(const Host &) = delete;

    Environment &environment() { return m_env; }
    void setEnvironment(Environment env);
    // An injected clock for animations (tests); the host's own otherwise.
    void setClock(const Clock *clock) { m_clock = clock ? clock : &m_systemClock; }

    // Marks the tree for re-evaluation (state changes do it themselves).
    void invalidate();
    // Evaluates when needed and lays out for `proposal`. The canvas takes the
    // proposal's definite lengths (the root's answer elsewhere); a smaller root
    // is centred on it, as a window centres its content.
    const Placed &layout(const Proposal &proposal);
    const Placed &layout(QSizeF size) { return layout(Proposal::of(size)); }
    const Placed &placed() const { return m_placed; }
    QSizeF rootSize() const { return m_canvas; }

    // Paints the last layout; `visible` culls leaves (root coordinates).
    void paint(QPainter &painter, const QRectF &visible);

    // Input, all in root coordinates. Each returns whether something handled it.
    bool tap(QPointF point);
    void hover(std::optional<QPointF> point); // nullopt: the pointer left
    Qt::CursorShape cursor() const { return m_cursor; }
    QString helpText() const { return m_help; }
    bool key(int key);
    // A key that no handler took scrolls the page under the pointer (or, with
    // the pointer on no page, the one under the canvas's centre) as a desktop
    // scroll view does; answers whether it belonged to a scroller.
    bool scrollKey(int key);
    // A wheel or trackpad scroll; Shift turns a vertical wheel sideways over
    // a horizontal scroller (see Scrolling).
    bool scroll(QPointF point, QPointF delta, Qt::KeyboardModifiers modifiers = {});
    void settleScrolls();
    // A drag goes to the drag handler under where it began; without one, a
    // horizontal scroller there follows it (see ScrollDrag). A drag that
    // begins on a selectable text selects from where it began to the pointer
    // instead; any tap or other drag clears the selection.
    bool drag(DragPhase phase, QPointF point, QPointF translation);
    const std::optional<TextSelection> &textSelection() const { return m_selector.selection(); }
    QString selectedText() const { return m_selector.selectedText(); }
    void clearSelection();
    // A double click on a selectable text selects the word under it; answers
    // whether there was one.
    bool selectWord(QPointF point);

    // Runs `change` so that the frames it moves animate with `animation`. State
    // set inside `kit::withAnimation` (or with `State::set(value, animation)`)
    // comes here by itself. Still renders show the result at once.
    void withAnimation(Animation animation, const std::function<void()> &change);
    bool isAnimating() const;

    StateStore &stateStore() { return m_store; }
    // Called when a state change needs a new evaluation, or a scroll moved
    // the placed frames (the widget repaints).
    std::function<void()> onInvalidate;
    // Called when only the picture changed (the selection), not the tree.
    std::function<void()> onRepaint;
    // Called when only an area of the picture changed (a live picture's new
    // frame), in root coordinates; without it, onRepaint is called instead.
    std::function<void(const QRectF &)> onRepaintArea;
    // Where the live picture is shown, as far as clips let it show (root
    // coordinates); empty when this host does not show it.
    QRectF liveArea(const LivePicture *picture) const;

    QString treeDump() const;
    QMap<QString, QRectF> frames() const;
    // The tags as they would be painted now: moved and faded by a running
    // animation, leaving subtrees included (see shownTags).
    QMap<QString, ShownFrame> shown();

private:
    void evaluate();
    // A scroll view's offset moved: its placed content follows.
    void scrolled(quint64 identity);
    void updateHover();
    // Notes what is shown now (mid-animation: the interpolated values) as the
    // start of the next animation.
    void beginAnimatedChange(Animation animation);

    std::function<View()> m_build;
    Environment m_env;
    StateStore m_store;
    NodePtr m_root; // the evaluated tree
    Placed m_placed;
    std::optional<Proposal> m_laidOutFor;
    QSizeF m_canvas;
    bool m_dirty = true;

    SystemClock m_systemClock;
    const Clock *m_clock = &m_systemClock;
    std::optional<AnimationFrame> m_animation;
    std::optional<Animation> m_pendingAnimation;
    AnimationSnapshot m_before;
    // What the running animation was made from: a scroll during it moves
    // what it started from and makes it anew (see scrolled).
    struct Started {
        AnimationSnapshot before;
        Animation animation;
        double start = 0;
        std::vector<Departure> departures;
        std::vector<NodePtr> keepAlive;
    };
    std::optional<Started> m_started;
    void startAnimation(Started started);

    std::optional<QPointF> m_pointer;
    struct Hovered {
        quint64 identity;
        std::function<void(bool)> handler;
    };
    std::vector<Hovered> m_hovered;
    Qt::CursorShape m_cursor = Qt::ArrowCursor;
    QString m_help;
    quint64 m_dragging = 0;
    std::function<void(DragPhase, QPointF)> m_dragHandler;
    ScrollDrag m_scrollDrag;

    void repaint();
    void liveChanged(const LivePicture *picture);
    TextSelector m_selector;
    // Told by every live picture placed in the tree.
    std::shared_ptr<LivePicture::Watcher> m_liveWatcher;
};

} // namespace kit
