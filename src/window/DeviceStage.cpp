/*
 * Changes to the watched model fields lead to refresh, which matches the model's canvas items with
 * tiles by id, creating or deleting tiles as needed, and then hands over to relayout. relayout
 * works out the fit scale, picks the scale to show and gives each tile its box; a resize runs this
 * step alone. Zoom input does not touch the tiles directly: zoomEvent writes a new zoom to the
 * model, and the watched field brings it back through refresh. m_order and m_measured are filled
 * together, so one index means the same tile in both and in the grid.
 */
#include "window/DeviceStage.h"

#include "app/AppModel.h"
#include "app/FieldWatch.h"
#include "window/DeliveryBadge.h"
#include "window/DeviceTile.h"
#include "window/TileSurface.h"

#include <QNativeGestureEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

DeviceStage::DeviceStage(AppModel &model, QWidget *parent) : QScrollArea(parent), m_model(model)
{
    setObjectName(QStringLiteral("stage"));
    setFrameShape(QFrame::NoFrame);
    // relayout sizes the content itself; a resizable widget would be sized by the scroll area
    // instead.
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Created without a parent because setWidget makes the scroll area its owner.
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("stage.content"));
    m_content->setAutoFillBackground(false);
    setWidget(m_content);
    viewport()->setAutoFillBackground(false);
    viewport()->grabGesture(Qt::PinchGesture);

    // Everything the items, their look or the layout are made from.
    // Every field of the device; of the view all but the inspector column.
    const auto refreshNow = [this] { refresh(); };
    using View = ViewOptions::Field;
    connect(&m_model.device(), &DeviceChoice::changed, this, refreshNow);
    watchFields(m_model.view(),
                {View::compare, View::variantID, View::showBezel, View::deviceAppearance, View::textSize, View::zoom}, this,
                refreshNow);
    watchFields(m_model.loaded(), {ProductLoad::Field::product, ProductLoad::Field::languageProducts}, this, refreshNow);
    watchFields(m_model.store(), {StoreChoice::Field::storefronts, StoreChoice::Field::storefront}, this, refreshNow);
}

void DeviceStage::setWindowScheme(kit::ColorScheme scheme)
{
    if (m_windowScheme == scheme)
        return;
    m_windowScheme = scheme;
    refresh();
}

QList<DeviceTile *> DeviceStage::tiles() const
{
    QList<DeviceTile *> list;
    for (const QString &id : m_order)
        list << m_tiles.value(id);
    return list;
}

// Takes the stage's outer size, not the viewport's, so scroll bars that come and go do not change
// the fit scale.
QSizeF DeviceStage::canvas() const
{
    return QSizeF(size());
}

void DeviceStage::refresh()
{
    const QList<CanvasItem> items = m_model.canvasItems();
    const bool comparison = m_model.view().compare() != CompareMode::off;
    kit::ColorScheme scheme = m_windowScheme;
    if (m_model.view().deviceAppearance() == DeviceAppearance::light)
        scheme = kit::ColorScheme::Light;
    else if (m_model.view().deviceAppearance() == DeviceAppearance::dark)
        scheme = kit::ColorScheme::Dark;

    QHash<QString, DeviceTile *> kept;
    m_order.clear();
    m_measured.clear();
    for (const CanvasItem &item : items) {
        // Taking each reused tile out of m_tiles leaves only the tiles whose items are gone, which
        // are deleted after the loop.
        DeviceTile *tile = m_tiles.take(item.id);
        if (!tile) {
            tile = new DeviceTile(m_content);
            connect(tile, &DeviceTile::badgePressed, this, [this] { m_model.view().setShowInspector(true); });
            // The page's surface receives wheel and gesture events before the stage does; the
            // filter lets zoomEvent see them first.
            tile->device()->installEventFilter(this);
            // A child added to a parent that is already visible stays hidden until it is shown.
            tile->show();
        }
        kept.insert(item.id, tile);
        m_order << item.id;
        m_measured << StageLayout::measure(item.config, m_model.view().showBezel());
        tile->setSpec({item, m_model.view().showBezel(), scheme, m_model.view().textSize(), comparison});
    }
    qDeleteAll(m_tiles);
    m_tiles = kept;
    relayout();
}

void DeviceStage::relayout()
{
    const bool comparison = m_model.view().compare() != CompareMode::off;
    const StageLayout::Reserve reserve =
        StageLayout::reserve(comparison, DeviceTile::captionLinesHeight(font()), DeliveryBadge::heightFor(font()));
    const QSizeF largest = StageLayout::largest(m_measured);
    const int count = int(m_order.size());
    m_fit = StageLayout::fit(count, largest, canvas(), reserve);
    // The fit scale is not among the watched fields, so recording it does not start another
    // refresh.
    if (!m_recordedFit || *m_recordedFit != m_fit.scale) {
        m_recordedFit = m_fit.scale;
        m_model.view().setLastFitScale(m_fit.scale);
    }
    const ZoomMode zoom = m_model.view().zoom();
    // A factor counts only if it is finite and above zero. With a fit scale of 0.8, a factor of
    // 0.5 shows the tiles at 0.5, and a factor of 0 falls back to 0.8.
    const bool fixed = !zoom.isFit() && std::isfinite(zoom.factor()) && zoom.factor() > 0;
    m_shownScale = fixed ? zoom.factor() : m_fit.scale;

    // The column count stays that of the fit, so zooming does not move tiles into other rows.
    const StageLayout::Grid grid = StageLayout::grid(count, m_fit.columns, largest, m_shownScale, reserve);
    m_scrolling = StageLayout::scrolls(m_shownScale, m_fit.scale, grid.size, canvas());
    // Set before the viewport is measured below, because visible scroll bars take their room from
    // it.
    const Qt::ScrollBarPolicy policy = m_scrolling ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
    const QSizeF area = m_scrolling ? QSizeF(viewport()->size()) : canvas();
    const StageLayout::Placement placement = StageLayout::place(grid.size, area, m_scrolling);
    m_content->resize(placement.content.toSize());

    for (int i = 0; i < count; ++i) {
        DeviceTile *tile = m_tiles.value(m_order.at(i));
        const QRectF box = grid.tiles.at(i).translated(placement.gridOrigin);
        tile->setLayout({box, m_measured.at(i), m_shownScale, grid.rowHeight});
    }
    // Must follow the loop: the masks are cut from the final geometry of all tiles.
    keepNeighboursReachable();
}

void DeviceStage::keepNeighboursReachable()
{
    // Zoomed in, a tile's shadow room reaches over the spacing into its
    // neighbours' boxes. Each tile leaves out the other tiles' devices,
    // captions and badges, so a click there reaches the tile that shows them.
    const QList<DeviceTile *> all = tiles();
    for (DeviceTile *tile : all) {
        QRegion covered;
        for (const DeviceTile *other : all) {
            // Both regions are in the content's coordinates. If this tile spans x 100 to 300 and a
            // neighbour's device starts at 280, the strip from 280 to 300 is covered; moved by the
            // tile's position it becomes 180 to 200 in the mask.
            if (other != tile)
                covered += other->solidParts() & tile->geometry();
        }
        // Clearing matters after zooming out, when a mask from an earlier layout would still cut
        // the tile.
        if (covered.isEmpty())
            tile->clearMask();
        else
            tile->setMask(QRegion(tile->rect()) - covered.translated(-tile->pos()));
    }
}

void DeviceStage::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    relayout();
}

// Sees the events of the tiles' devices; returning true keeps a zoom from also scrolling the page.
bool DeviceStage::eventFilter(QObject *watched, QEvent *event)
{
    if (zoomEvent(event))
        return true;
    return QScrollArea::eventFilter(watched, event);
}

bool DeviceStage::viewportEvent(QEvent *event)
{
    if (zoomEvent(event))
        return true;
    return QScrollArea::viewportEvent(event);
}

bool DeviceStage::zoomEvent(QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        // A wheel without Ctrl is left alone, so it still scrolls the page or the stage.
        if (!(wheel->modifiers() & Qt::ControlModifier))
            return false;
        const int delta = wheel->angleDelta().y();
        if (delta != 0)
            m_model.view().setZoom(ZoomMode::scale(ZoomGesture::wheeled(m_shownScale, delta)));
        wheel->accept();
        return true;
    }
    if (event->type() == QEvent::NativeGesture) {
        auto *gesture = static_cast<QNativeGestureEvent *>(event);
        switch (gesture->gestureType()) {
        case Qt::BeginNativeGesture:
            // Ending here too drops the state of a pinch whose end event did not arrive.
            m_pinch.end();
            m_pinchMagnification = 1;
            return true;
        case Qt::ZoomNativeGesture:
            // Each event carries only its own step, while the tracker is given the total since the
            // start: steps of 0.1 and 0.05 make 1.15.
            m_pinchMagnification += gesture->value();
            if (const std::optional<double> factor = m_pinch.change(m_pinchMagnification, m_shownScale))
                m_model.view().setZoom(ZoomMode::scale(*factor));
            return true;
        case Qt::EndNativeGesture:
            m_pinch.end();
            m_pinchMagnification = 1;
            return true;
        default:
            return false;
        }
    }
    return false;
}
