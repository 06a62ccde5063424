#pragma once

#include <QRectF>
#include <QStyledItemDelegate>

// Geometry of one sidebar row, as plain arithmetic.
namespace AppRowLayout {

constexpr int iconSize = 30;
constexpr int spacing = 10;
constexpr int verticalPadding = 2;
constexpr int headerHeight = 26;
constexpr int lineHeight = 28;
constexpr int badgeSize = 14;

// Corner radius of a loaded icon: squircle-like for phone apps, square for
// Mac apps.
double iconRadius(double size, bool isMac);
// The placeholder keeps its rounding whatever the app.
double placeholderRadius(double size);
QRectF iconRect(const QRectF &row);
QRectF badgeRect(const QRectF &row);

} // namespace AppRowLayout

// Draws the sidebar's rows: section titles, app rows (icon, name, developer,
// Mac badge), the open-by-identifier row, the settings link, the spinner and
// the no-hits line. Selection is drawn on every row of the selected app.
class AppRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
    // Turns the spinner one step; the view calls it while a search runs.
    void advanceSpinner() { ++m_phase; }

private:
    int m_phase = 0;
};
