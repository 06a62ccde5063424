#include "window/MenuButton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <algorithm>

namespace {
// The arrow's side and the space on either side of it.
constexpr int kArrow = 7;
constexpr int kArrowMargin = 4;
} // namespace

MenuButton::MenuButton(QWidget *parent) : QToolButton(parent)
{
    setPopupMode(QToolButton::InstantPopup);
}

int MenuButton::arrowRoom() const
{
    return kArrow + 2 * kArrowMargin;
}

MenuButton::Parts MenuButton::parts(QRect bounds, int arrowRoom, Qt::LayoutDirection direction)
{
    const int room = std::clamp(arrowRoom, 0, std::max(bounds.width(), 0));
    const int side = std::min({kArrow, room, bounds.height()});
    Parts p;
    p.label = bounds.adjusted(0, 0, -room, 0);
    p.arrow = QRect(bounds.right() + 1 - room + (room - side) / 2, bounds.top() + (bounds.height() - side) / 2, side, side);
    if (direction == Qt::RightToLeft) {
        p.label.moveLeft(bounds.left() + room);
        p.arrow.moveLeft(bounds.left() + (room - side) / 2);
    }
    return p;
}

MenuButton::Parts MenuButton::parts() const
{
    return parts(rect(), arrowRoom(), layoutDirection());
}

QSize MenuButton::sizeHint() const
{
    return QToolButton::sizeHint() + QSize(arrowRoom(), 0);
}

QSize MenuButton::minimumSizeHint() const
{
    // As for every tool button, the size it asks for; the tool button's own
    // answer already holds the arrow's room (it asks sizeHint()).
    return sizeHint();
}

void MenuButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The style draws no arrow of its own; the panel covers the whole button.
    option.features &= ~QStyleOptionToolButton::HasMenu;
    const Parts p = parts();

    QStyleOptionToolButton panel = option;
    panel.text.clear();
    panel.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, panel);

    // The label as the style lays it out inside a button of the label's width.
    QStyleOptionToolButton label = option;
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    label.rect = p.label.adjusted(frame, frame, -frame, -frame);
    painter.drawControl(QStyle::CE_ToolButtonLabel, label);

    QStyleOption arrow = option;
    arrow.rect = p.arrow;
    painter.drawPrimitive(QStyle::PE_IndicatorArrowDown, arrow);
}
