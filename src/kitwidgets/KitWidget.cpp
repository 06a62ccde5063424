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
// Movement (points) after which a press becomes a drag instead of a tap.
constexpr double kDragThreshold = 4;
// About 60 frames a second while animating.
constexpr int kFrameInterval = 16;
// Wheel pause after which a paged or view-aligned scroller settles.
constexpr int kSettleDelay = 150;

void scaleFrames(std::vector<AccessibleElement> &elements, double factor)
{
    for (AccessibleElement &e : elements) {
        e.frame = QRectF(e.frame.topLeft() * factor, e.frame.size() * factor);
        scaleFrames(e.children, factor);
    }
}
} // namespace

KitWidget::KitWidget(std::function<View()> build, QWidget *parent) : QWidget(parent), host_(std::move(build))
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    host_.onInvalidate = [this] {
        update();
        if (accessible_) {
            accessible_.reset();
            if (QAccessible::isActive()) {
                QAccessibleEvent changed(this, QAccessible::ObjectReorder);
                QAccessible::updateAccessibility(&changed);
            }
        }
    };
    host_.onRepaint = [this] { update(); };
    host_.onRepaintArea = [this](const QRectF &area) { update(toWidget(area)); };
    installKitAccessibility();
    frameTimer_.setInterval(kFrameInterval);
    connect(&frameTimer_, &QTimer::timeout, this, [this] {
        update();
        if (!host_.isAnimating())
            frameTimer_.stop();
    });
    settleTimer_.setSingleShot(true);
    settleTimer_.setInterval(kSettleDelay);
    connect(&settleTimer_, &QTimer::timeout, this, [this] { host_.settleScrolls(); });
}

QRect KitWidget::toWidget(const QRectF &rootArea) const
{
    // Antialiased edges reach into the pixel beyond.
    return QRectF(rootArea.topLeft() * zoom_, rootArea.size() * zoom_).toAlignedRect().adjusted(-1, -1, 1, 1) & rect();
}

void KitWidget::setZoom(double zoom)
{
    zoom_ = zoom > 0 ? zoom : 1;
    update();
}

const std::vector<AccessibleElement> &KitWidget::accessibleElements()
{
    const QSizeF size = this->size();
    if (!accessible_ || accessibleFor_ != size || accessibleZoom_ != zoom_) {
        // Laying out first also evaluates a page that changed since the last paint.
        relayout();
        accessible_ = accessibilityTree(host_.placed());
        scaleFrames(*accessible_, zoom_);
        accessibleFor_ = size;
        accessibleZoom_ = zoom_;
    }
    return *accessible_;
}

void KitWidget::relayout()
{
    host_.layout(QSizeF(width() / zoom_, height() / zoom_));
    applyCursor();
}

void KitWidget::applyCursor()
{
    setCursor(host_.cursor());
}

void KitWidget::paintEvent(QPaintEvent *event)
{
    relayout();
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(zoom_, zoom_);
    const QRectF visible(QPointF(event->rect().topLeft()) / zoom_, QSizeF(event->rect().size()) / zoom_);
    host_.paint(painter, visible);
    if (host_.isAnimating() && !frameTimer_.isActive())
        frameTimer_.start();
}

void KitWidget::mousePressEvent(QMouseEvent *event)
{
    pressedAt_ = toRoot(event->position());
    dragging_ = false;
}

void KitWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF point = toRoot(event->position());
    if (pressedAt_ && (event->buttons() & Qt::LeftButton)) {
        const QPointF translation = point - *pressedAt_;
        if (!dragging_ && translation.manhattanLength() > kDragThreshold) {
            dragging_ = true;
            host_.drag(DragPhase::Began, *pressedAt_, {});
        }
        if (dragging_)
            host_.drag(DragPhase::Moved, point, translation);
    }
    host_.hover(point);
    applyCursor();
}

void KitWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF point = toRoot(event->position());
    if (pressedAt_) {
        if (dragging_)
            host_.drag(DragPhase::Ended, point, point - *pressedAt_);
        else
            host_.tap(point);
    }
    pressedAt_.reset();
    dragging_ = false;
}

void KitWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    // On a selectable text the second click selects a word and is no tap;
    // elsewhere it is a press like the first.
    if (event->button() == Qt::LeftButton && host_.selectWord(toRoot(event->position()))) {
        pressedAt_.reset();
        dragging_ = false;
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void KitWidget::leaveEvent(QEvent *)
{
    host_.hover(std::nullopt);
    applyCursor();
}

void KitWidget::wheelEvent(QWheelEvent *event)
{
    QPointF delta = event->pixelDelta().isNull() ? QPointF(event->angleDelta()) / 8.0 * 2.0 : QPointF(event->pixelDelta());
    if (host_.scroll(toRoot(event->position()), -delta / zoom_)) {
        settleTimer_.start();
        event->accept();
    }
}

void KitWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy) && host_.textSelection()) {
        QGuiApplication::clipboard()->setText(host_.selectedText());
        event->accept();
        return;
    }
    if (!host_.key(event->key()))
        QWidget::keyPressEvent(event);
}

bool KitWidget::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        host_.hover(toRoot(help->pos()));
        if (host_.helpText().isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), host_.helpText(), this);
        return true;
    }
    return QWidget::event(event);
}

} // namespace kit
