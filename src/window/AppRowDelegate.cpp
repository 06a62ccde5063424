/*
 * Paints, measures and answers tooltip requests for the rows of the sidebar. Each entry point
 * first resolves the index to a SidebarRow and then decides by the row's kind. The rectangles for
 * an app's icon and Mac badge come from shared geometry functions, so the badge that is drawn and
 * the area that reacts to the pointer stay the same. Painting puts the selection down first and
 * the row's content over it. The only state kept between calls is the spinner's phase.
 */
#include "window/AppRowDelegate.h"

#include "window/SidebarModel.h"
#include "window/SymbolIcon.h"
#include "window/WindowText.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <QtMath>

namespace AppRowLayout {

// Zero for a Mac app makes the clip path in drawIcon a plain rectangle, so the picture's own
// corners stay visible.
double iconRadius(double size, bool isMac)
{
    return isMac ? 0.0 : placeholderRadius(size);
}

double placeholderRadius(double size)
{
    // The radius grows with the icon: a size of 30 gives 6.75.
    return 0.225 * size;
}

QRectF iconRect(const QRectF &row)
{
    // Centred vertically, 8 in from the left. In a row at the origin that is 40 high, the icon
    // covers x 8 to 38 and y 5 to 35.
    return {row.left() + 8, row.center().y() - iconSize / 2.0, double(iconSize), double(iconSize)};
}

QRectF badgeRect(const QRectF &row)
{
    // Mirrors iconRect at the right edge. In a row 240 wide starting at 0, the badge begins at 240
    // - 8 - 14 = 218.
    return {row.right() - 8 - badgeSize, row.center().y() - badgeSize / 2.0, double(badgeSize), double(badgeSize)};
}

} // namespace AppRowLayout

namespace {

// Null for an invalid index or one of another model, so callers must test the result. The pointer
// leads into the model's own row and is meant for use within the current call, not for keeping.
const SidebarRow *rowAt(const QModelIndex &index)
{
    auto *model = qobject_cast<const SidebarModel *>(index.model());
    return model ? &model->row(index.row()) : nullptr;
}

QColor secondary(const QPalette &palette)
{
    QColor color = palette.color(QPalette::Text);
    color.setAlphaF(0.55);
    return color;
}

// A null pixmap gets a faint rounded block instead of a picture, rounded for Mac apps too.
void drawIcon(QPainter *p, const QRectF &rect, const QPixmap &icon, bool isMac, const QPalette &palette)
{
    QPainterPath clip;
    if (icon.isNull()) {
        const double r = AppRowLayout::placeholderRadius(rect.width());
        clip.addRoundedRect(rect, r, r);
        QColor fill = palette.color(QPalette::Text);
        fill.setAlphaF(0.1);
        p->fillPath(clip, fill);
        return;
    }
    const double r = AppRowLayout::iconRadius(rect.width(), isMac);
    clip.addRoundedRect(rect, r, r);
    // The clip must end with the picture: left in place, it would cut off the name and badge that
    // drawApp paints next with the same painter.
    p->save();
    p->setClipPath(clip);
    p->drawPixmap(rect, icon, icon.rect());
    p->restore();
}

void drawApp(QPainter *p, const QStyleOptionViewItem &option, const SidebarRow &row, const QPixmap &icon)
{
    const QRectF r = option.rect;
    const QRectF iconRect = AppRowLayout::iconRect(r);
    drawIcon(p, iconRect, icon, row.app.isMac, option.palette);
    const double textLeft = iconRect.right() + AppRowLayout::spacing;
    // The badge takes room from the text, not the other way round. In a row 240 wide starting at
    // 0, text runs from 48 to 232, or only to 214 when there is a badge.
    const double textRight = row.app.isMac ? AppRowLayout::badgeRect(r).left() - 4 : r.right() - 8;
    const QColor text = option.state & QStyle::State_Selected ? option.palette.color(QPalette::HighlightedText)
                                                              : option.palette.color(QPalette::Text);
    QFont caption = option.font;
    caption.setPointSizeF(option.font.pointSizeF() * 0.85);
    const QFontMetricsF nameMetrics(option.font), captionMetrics(caption);
    const double width = textRight - textLeft;
    // Name and developer are centred as one block with a gap of 1 between them; without a
    // developer the name alone is centred.
    const double height = nameMetrics.height() + (row.app.developer ? 1 + captionMetrics.height() : 0);
    double y = r.center().y() - height / 2;
    p->setPen(text);
    p->setFont(option.font);
    p->drawText(QRectF(textLeft, y, width, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                nameMetrics.elidedText(row.app.name, Qt::ElideRight, width));
    if (row.app.developer) {
        y += nameMetrics.height() + 1;
        p->setFont(caption);
        // On a selected row the caption takes the highlight's text colour, because the faded one
        // is derived from the ordinary text colour.
        p->setPen(option.state & QStyle::State_Selected ? text : secondary(option.palette));
        p->drawText(QRectF(textLeft, y, width, captionMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                    captionMetrics.elidedText(*row.app.developer, Qt::ElideRight, width));
    }
    if (row.app.isMac) {
        const QPixmap badge = SymbolIcon::pixmap(QStringLiteral("macbook"), secondary(option.palette), AppRowLayout::badgeSize);
        p->drawPixmap(AppRowLayout::badgeRect(r).toRect(), badge);
    }
}

void drawSpinner(QPainter *p, const QRectF &rect, int phase, const QPalette &palette)
{
    const QPointF c = rect.center();
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 8; ++i) {
        QColor color = palette.color(QPalette::Text);
        // Opacity rises from 0.15 to 0.85 round the eight spokes. The strongest is the one where i
        // + phase leaves 7, so at phase 0 it is spoke 7 and at phase 1 spoke 6.
        color.setAlphaF(0.15 + 0.1 * ((i + phase) % 8));
        const double angle = i * M_PI / 4;
        p->setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap));
        p->drawLine(c + QPointF(std::cos(angle) * 4, std::sin(angle) * 4), c + QPointF(std::cos(angle) * 7, std::sin(angle) * 7));
    }
    p->restore();
}

} // namespace

void AppRowDelegate::paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const SidebarRow *row = rowAt(index);
    // Leaves before save(), which keeps save() and restore() paired.
    if (!row)
        return;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QRectF r = option.rect;
    if (option.state & QStyle::State_Selected) {
        QPainterPath path;
        // The inset of 1 above and below leaves a gap of 2 between neighbouring selected rows.
        path.addRoundedRect(r.adjusted(4, 1, -4, -1), 5, 5);
        p->fillPath(path, option.palette.color(QPalette::Highlight));
    }
    const QColor text = option.state & QStyle::State_Selected ? option.palette.color(QPalette::HighlightedText)
                                                              : option.palette.color(QPalette::Text);
    switch (row->kind) {
    case SidebarRow::Kind::header: {
        QFont bold = option.font;
        bold.setBold(true);
        bold.setPointSizeF(option.font.pointSizeF() * 0.85);
        p->setFont(bold);
        p->setPen(secondary(option.palette));
        p->drawText(r.adjusted(8, 6, -8, 0), Qt::AlignLeft | Qt::AlignVCenter, row->text);
        break;
    }
    case SidebarRow::Kind::app:
        // A role without a pixmap yields a null one, which drawIcon turns into the placeholder.
        drawApp(p, option, *row, index.data(Qt::DecorationRole).value<QPixmap>());
        break;
    case SidebarRow::Kind::openID:
    case SidebarRow::Kind::settingsLink: {
        const bool link = row->kind == SidebarRow::Kind::settingsLink;
        const QColor color = link ? option.palette.color(QPalette::Link) : text;
        const QString symbol = link ? QStringLiteral("person.crop.circle.badge.plus") : QStringLiteral("number");
        const QRectF iconRect(r.left() + 8, r.center().y() - 8, 16, 16);
        p->drawPixmap(iconRect.toRect(), SymbolIcon::pixmap(symbol, color, 16));
        p->setPen(color);
        p->setFont(option.font);
        // Subtracting 16 covers the gap of 8 after the icon and the margin of 8 on the right.
        const QRectF textRect(iconRect.right() + 8, r.top(), r.right() - iconRect.right() - 16, r.height());
        p->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetricsF(option.font).elidedText(row->text, Qt::ElideRight, textRect.width()));
        break;
    }
    case SidebarRow::Kind::spinner:
        drawSpinner(p, r, m_phase, option.palette);
        break;
    case SidebarRow::Kind::noHits:
        p->setPen(secondary(option.palette));
        p->setFont(option.font);
        p->drawText(r.adjusted(8, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, row->text);
        break;
    }
    p->restore();
}

QSize AppRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const SidebarRow *row = rowAt(index);
    const int width = option.rect.width();
    if (!row)
        return {width, 0};
    switch (row->kind) {
    case SidebarRow::Kind::header:
        return {width, AppRowLayout::headerHeight};
    case SidebarRow::Kind::app: {
        const QFontMetrics metrics(option.font);
        // Counts two full lines of the row font whether or not there is a developer, so app rows
        // in one font are equally high. With a line height of 17 the text needs 35, more than the
        // icon's 30, and the row becomes 35 + 4 + 2 = 41.
        const int text = metrics.height() * 2 + 1;
        return {width, std::max(AppRowLayout::iconSize, text) + 2 * AppRowLayout::verticalPadding + 2};
    }
    default:
        return {width, AppRowLayout::lineHeight};
    }
}

bool AppRowDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                               const QModelIndex &index)
{
    const SidebarRow *row = rowAt(index);
    // Only the badge of a Mac app has a tooltip. Elsewhere any tooltip still showing is hidden,
    // and both paths report the event as handled, so the base class is not asked.
    if (row && row->kind == SidebarRow::Kind::app && row->app.isMac
        && AppRowLayout::badgeRect(option.rect).contains(event->pos())) {
        QToolTip::showText(event->globalPos(), wtr("Mac-App"), view);
        return true;
    }
    QToolTip::hideText();
    return true;
}
