/*
 * Draws a button in the form of a capsule with a symbol and one line of text. setChoice() stores
 * the choice and the finished text, from which measuring and painting work; wording, symbol and
 * colour come from DeliveryBadgeText.
 */
#include "window/DeliveryBadge.h"

#include "window/DeliveryBadgeText.h"
#include "window/SymbolIcon.h"
#include "window/WindowColors.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kPadX = 12;
constexpr int kPadY = 5;
constexpr int kIcon = 14;
constexpr int kIconGap = 5;
} // namespace

DeliveryBadge::DeliveryBadge(QWidget *parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setToolTip(DeliveryBadgeText::helpText());
    setFocusPolicy(Qt::NoFocus);
}

void DeliveryBadge::setChoice(const std::optional<MediaChoice> &choice, bool compact)
{
    m_choice = choice;
    m_compact = compact;
    setText(DeliveryBadgeText::text(m_choice, m_compact));
    // A new text can change the wanted size, so the layout has to ask again. The repaint is
    // requested separately because the tint can change while the size stays.
    updateGeometry();
    update();
}

QColor DeliveryBadge::tint() const
{
    return DeliveryBadgeText::tint(DeliveryBadgeText::state(m_choice), WindowColors::muted(this));
}

QSize DeliveryBadge::sizeHint() const
{
    const QFontMetrics metrics(font());
    // A little slack: advances are rounded, drawn text is not.
    const int textWidth = metrics.horizontalAdvance(text()) + 4;
    return {2 * kPadX + kIcon + kIconGap + textWidth, heightFor(font())};
}

int DeliveryBadge::heightFor(const QFont &font)
{
    // The symbol sets a lower limit: a font 17 high gives 27, one 12 high gives 24.
    return 2 * kPadY + std::max(QFontMetrics(font).height(), kIcon);
}

void DeliveryBadge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath capsule;
    capsule.addRoundedRect(r, r.height() / 2, r.height() / 2);
    const QColor t = tint();
    // The window colour goes down first, so the thin wash of tint looks the same whatever lies
    // behind the badge.
    p.fillPath(capsule, palette().color(QPalette::Window));
    QColor wash = t;
    wash.setAlphaF(0.14f);
    p.fillPath(capsule, wash);
    QColor ring = t;
    ring.setAlphaF(0.4f);
    p.setPen(QPen(ring, 0.5));
    p.drawPath(capsule);

    const QString symbol = DeliveryBadgeText::symbol(DeliveryBadgeText::state(m_choice));
    const int iconTop = (height() - kIcon) / 2;
    p.drawPixmap(QRect(kPadX, iconTop, kIcon, kIcon), SymbolIcon::pixmap(symbol, t, kIcon));
    p.setPen(palette().color(QPalette::WindowText));
    // Leaves the same padding on the right as on the left. A badge 200 wide has 157 for text,
    // starting at 31; longer text is elided.
    const QRect textRect(kPadX + kIcon + kIconGap, 0, width() - 2 * kPadX - kIcon - kIconGap, height());
    p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, fontMetrics().elidedText(text(), Qt::ElideRight, textRect.width()));
}
