/*
 * Draws a named symbol once per name, colour and size and answers later requests from a cache that
 * lives as long as the process.
 */
#include "window/SymbolIcon.h"

#include "kit/Render.h"
#include "kit/View.h"

#include <QHash>
#include <QPixmap>

namespace SymbolIcon {

QPixmap pixmap(const QString &name, QColor color, int points)
{
    // Toolbars redraw their icons often; a few dozen names and colours exist.
    static QHash<QString, QPixmap> cache;
    // The colour goes in with its alpha, so two colours that differ only in opacity get separate
    // entries.
    const QString key = name + QLatin1Char('|') + color.name(QColor::HexArgb) + QLatin1Char('|') + QString::number(points);
    if (const auto found = cache.constFind(key); found != cache.cend())
        return *found;
    constexpr double ratio = 2;
    const kit::View view = kit::symbol(name).font(kit::Font::system(points * 0.8)).foreground(color).frame(points, points);
    QImage image = kit::renderView(view, kit::Proposal::of(points, points), ratio, {}, Qt::transparent);
    QPixmap pixmap = QPixmap::fromImage(image);
    // Without this Qt would lay the picture out at its pixel size, twice the points asked for.
    pixmap.setDevicePixelRatio(ratio);
    cache.insert(key, pixmap);
    return pixmap;
}

QIcon icon(const QString &name, QColor color, int points)
{
    return QIcon(pixmap(name, color, points));
}

} // namespace SymbolIcon
