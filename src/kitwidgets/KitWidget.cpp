/*
 * Connects a Qt widget to the host that runs the page: events go in, and repaint requests come
 * back through callbacks. The host works in page units, which are widget pixels divided by the
 * zoom, so positions and sizes are converted at this border. Layout is not done on invalidation
 * but at the next paint or accessibility query, whichever comes first. One timer drives animation
 * frames, the other lets scrollers settle.
 */
#include "kitwidgets/KitWidget.h"

#include "kitwidgets/KitAccessible.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

namespace kit {
namespace {
// Movement (widget pixels) after which a press becomes a drag instead of a
// tap: the hand trembles by pixels whatever the zoom, and a small tile must
// not turn a click into a drag of its row.
constexpr double kDragThreshold = 4;
// About 60 frames a second while animating.
constexpr int kFrameInterval = 16;
// Wheel pause after which a paged or view-aligned scroller settles.
constexpr int kSettleDelay = 150;

// Child frames share the root's origin with their parents, so position and size take the same
// factor at every depth. At factor 2, a frame at (10, 5) sized 20 by 10 moves to (20, 10) and
// becomes 40 by 20.
void scaleFrames(std::vector<AccessibleElement> &elements, double factor)
{
    for (AccessibleElement &e : elements) {
        e.frame = QRectF(e.frame.topLeft() * factor, e.frame.size() * factor);
        scaleFrames(e.children, factor);
    }
}
} // namespace

KitWidget::KitWidget(std::function<View()> build, QWidget *parent) : QWidget(parent), m_host(std::move(build))
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_host.onInvalidate = [this] {
        update();
        // Tools are told only if a tree was built since the last change. Dropping it first makes
        // further changes silent until someone asks again, and lets a query made during the event
        // see the new page.
        if (m_accessible) {
            m_accessible.reset();
            if (QAccessible::isActive()) {
                QAccessibleEvent changed(this, QAccessible::ObjectReorder);
                QAccessible::updateAccessibility(&changed);
            }
        }
    };
    m_host.onRepaint = [this] { update(); };
    m_host.onRepaintArea = [this](const QRectF &area) { update(toWidget(area)); };
    installKitAccessibility();
    m_frameTimer.setInterval(kFrameInterval);
    connect(&m_frameTimer, &QTimer::timeout, this, [this] {
        // The repaint comes before the check, so the final state is still drawn when the animation
        // has just ended.
        update();
        if (!m_host.isAnimating())
            m_frameTimer.stop();
    });
    // Every scroll restarts this single-shot timer, so settling waits until the pause after the
    // last one.
    m_settleTimer.setSingleShot(true);
    m_settleTimer.setInterval(kSettleDelay);
    connect(&m_settleTimer, &QTimer::timeout, this, [this] { m_host.settleScrolls(); });
}

// At zoom 1.5, an area at (10, 10) sized 20 by 20 becomes (15, 15) sized 30 by 30, then (14, 14)
// sized 32 by 32 with the margin, cut to the widget.
QRect KitWidget::toWidget(const QRectF &rootArea) const
{
    // Antialiased edges reach into the pixel beyond.
    return QRectF(rootArea.topLeft() * m_zoom, rootArea.size() * m_zoom).toAlignedRect().adjusted(-1, -1, 1, 1) & rect();
}

void KitWidget::setZoom(double zoom)
{
    // The zoom is a divisor throughout, so zero, negative and NaN values fall back to 1.
    m_zoom = zoom > 0 ? zoom : 1;
    update();
}

const std::vector<AccessibleElement> &KitWidget::accessibleElements()
{
    const QSizeF size = this->size();
    // The tree is kept until the page, size or zoom changes. The returned reference ends with it,
    // so callers must not hold it across events.
    if (!m_accessible || m_accessibleFor != size || m_accessibleZoom != m_zoom) {
        // Laying out first also evaluates a page that changed since the last paint.
        relayout();
        m_accessible = accessibilityTree(m_host.placed());
        scaleFrames(*m_accessible, m_zoom);
        m_accessibleFor = size;
        m_accessibleZoom = m_zoom;
    }
    return *m_accessible;
}

void KitWidget::relayout()
{
    m_host.layout(QSizeF(width() / m_zoom, height() / m_zoom));
    // A new layout can put something else under a resting pointer, so the cursor is refreshed
    // without waiting for a move.
    applyCursor();
}

void KitWidget::applyCursor()
{
    setCursor(m_host.cursor());
}

void KitWidget::paintEvent(QPaintEvent *event)
{
    relayout();
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(m_zoom, m_zoom);
    const QRectF visible(QPointF(event->rect().topLeft()) / m_zoom, QSizeF(event->rect().size()) / m_zoom);
    m_host.paint(painter, visible);
    // Painting starts the frame timer, so an animation needs just one ordinary repaint to get
    // going.
    if (m_host.isAnimating() && !m_frameTimer.isActive())
        m_frameTimer.start();
}

void KitWidget::mousePressEvent(QMouseEvent *event)
{
    // The host hears nothing yet; a later move or the release decides between drag and tap.
    m_pressedAt = toRoot(event->position());
    m_dragging = false;
}

void KitWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF point = toRoot(event->position());
    if (m_pressedAt && (event->buttons() & Qt::LeftButton)) {
        const QPointF translation = point - *m_pressedAt;
        // The distance is taken back to pixels. At zoom 2, a move of 1.5 across and 1 down in page
        // units is 5 pixels and starts a drag; exactly 4 would still be a tap. The drag begins at
        // the press point and the same event then reports the full movement, so the threshold
        // distance is not lost.
        if (!m_dragging && translation.manhattanLength() * m_zoom > kDragThreshold) {
            m_dragging = true;
            m_host.drag(DragPhase::Began, *m_pressedAt, {});
        }
        if (m_dragging)
            m_host.drag(DragPhase::Moved, point, translation);
    }
    m_host.hover(point);
    applyCursor();
}

void KitWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF point = toRoot(event->position());
    if (m_pressedAt) {
        if (m_dragging)
            m_host.drag(DragPhase::Ended, point, point - *m_pressedAt);
        else
            m_host.tap(point);
    }
    m_pressedAt.reset();
    m_dragging = false;
}

void KitWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    // On a selectable text the second click selects a word and is no tap;
    // elsewhere it is a press like the first.
    if (event->button() == Qt::LeftButton && m_host.selectWord(toRoot(event->position()))) {
        // The release that follows a double click then finds no press and neither taps nor ends a
        // drag.
        m_pressedAt.reset();
        m_dragging = false;
        return;
    }
    // QWidget's handler passes the event to mousePressEvent, which records the press for the
    // coming release.
    QWidget::mouseDoubleClickEvent(event);
}

void KitWidget::leaveEvent(QEvent *)
{
    m_host.hover(std::nullopt);
    applyCursor();
}

void KitWidget::wheelEvent(QWheelEvent *event)
{
    // Pixel deltas are used when the device gives them. Otherwise the angle, in eighths of a
    // degree, counts 2 pixels per degree: a usual notch of 120 is 15 degrees, so 30 pixels.
    QPointF delta = event->pixelDelta().isNull() ? QPointF(event->angleDelta()) / 8.0 * 2.0 : QPointF(event->pixelDelta());
    if (m_host.scroll(toRoot(event->position()), -delta / m_zoom, event->modifiers())) {
        m_settleTimer.start();
        event->accept();
    }
}

void KitWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy) && m_host.textSelection()) {
        QGuiApplication::clipboard()->setText(m_host.selectedText());
        event->accept();
        return;
    }
    // The page gets each key before scrolling does, with or without modifiers, so a focused
    // element can claim an arrow key.
    if (m_host.key(event->key()))
        return;
    // Keys with a modifier are commands of the window, not scrolling.
    const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier;
    if (!(event->modifiers() & commands) && m_host.scrollKey(event->key())) {
        m_settleTimer.start();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool KitWidget::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        // The help text depends on what is hovered, so the hover is updated before the text is
        // read.
        m_host.hover(toRoot(help->pos()));
        if (m_host.helpText().isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), m_host.helpText(), this);
        return true;
    }
    return QWidget::event(event);
}

} // namespace kit
