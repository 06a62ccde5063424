#include "window/DeviceTile.h"

#include "frames/DeviceView.h"
#include "page/PageEnvironment.h"
#include "productpage/ProductPageView.h"
#include "window/DeliveryBadge.h"
#include "window/StageLayout.h"
#include "window/TileSurface.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>
#include <cmath>

namespace {

// How far a hull's drop shadow reaches beyond the device, in points: a blur
// radius of up to 24 (three standard deviations of 12) and 12 down.
constexpr double kShadowMargin = 48;

// Widget pixels the tile reaches beyond its box on every side at `scale`.
int shadowBleed(double scale)
{
    return int(std::ceil(kShadowMargin * scale));
}

kit::View screenContent(const DeviceTile::Spec &spec)
{
    const CanvasItem &item = spec.item;
    if (!item.product || !item.choice)
        return kit::color(QColor(Qt::white));
    const kit::View page = ProductPageView(*item.product, *item.choice, false).body().colorScheme(spec.scheme);
    return PageEnvironment::withIOSTextSize(page, spec.textSize);
}

// Only web addresses leave the page; the page gives nothing else, but a
// stray address must never start another program.
void openWebAddress(const QUrl &url)
{
    if ((url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")) && !url.host().isEmpty())
        QDesktopServices::openUrl(url);
}

// Captions of at most three lines, semibold.
constexpr int kCaptionLines = 3;

QFont captionFont(QFont font)
{
    font.setWeight(QFont::DemiBold);
    return font;
}

} // namespace

double DeviceTile::captionLinesHeight(const QFont &font)
{
    // Whole pixels per line, as the caption's label lays its lines out.
    return kCaptionLines * QFontMetrics(captionFont(font)).lineSpacing();
}

DeviceTile::DeviceTile(QWidget *parent) : QWidget(parent), m_spec(std::make_shared<Spec>())
{
    const std::weak_ptr<Spec> spec = m_spec;
    m_device = new TileSurface(
        [spec] {
            const std::shared_ptr<Spec> s = spec.lock();
            if (!s)
                return kit::empty();
            return DeviceView{s->item.config, s->bezel, screenContent(*s)}.body();
        },
        this);
    m_device->setObjectName(QStringLiteral("tile.device"));
    kit::Environment env;
    env.openUrl = openWebAddress;
    m_device->host().setEnvironment(env);

    m_waiting = new QProgressBar(this);
    m_waiting->setObjectName(QStringLiteral("tile.waiting"));
    m_waiting->setRange(0, 0);
    m_waiting->setTextVisible(false);
    m_waiting->setFixedSize(64, 6);

    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("tile.caption"));
    m_caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_caption->setWordWrap(true);
    m_caption->setFont(captionFont(m_caption->font()));

    m_badge = new DeliveryBadge(this);
    m_badge->setObjectName(QStringLiteral("tile.badge"));
    connect(m_badge, &QAbstractButton::clicked, this, &DeviceTile::badgePressed);
}

void DeviceTile::setLayout(const Geometry &geometry)
{
    m_geometry = geometry;
    m_device->setScale(geometry.scale);
    // The page's widget reaches beyond the device by the shadow's room, and a
    // child is cut at its parent's edges: the tile reaches as far.
    const int bleed = shadowBleed(geometry.scale);
    const QRect box = geometry.box.toAlignedRect();
    const QRect outer = box.adjusted(-bleed, -bleed, bleed, bleed);
    if (outer != this->geometry())
        setGeometry(outer);
    place();
}

QRegion DeviceTile::solidParts() const
{
    QRegion parts(m_deviceArea);
    for (const QWidget *part : {static_cast<const QWidget *>(m_caption), static_cast<const QWidget *>(m_badge)}) {
        if (part->isVisibleTo(this))
            parts += part->geometry();
    }
    return parts.translated(pos());
}

void DeviceTile::setSpec(const Spec &spec)
{
    *m_spec = spec;
    setObjectName(QStringLiteral("tile:") + spec.item.id);
    m_device->host().invalidate();
    m_device->update();
    m_waiting->setVisible(!spec.item.product || !spec.item.choice);
    m_caption->setVisible(spec.comparison);
    m_caption->setText(spec.item.caption);
    m_caption->setToolTip(spec.item.caption);
    m_badge->setChoice(spec.item.choice, spec.comparison);
    place();
}

void DeviceTile::resizeEvent(QResizeEvent *)
{
    place();
}

void DeviceTile::place()
{
    // The box within the shadow's room around it.
    const int bleed = shadowBleed(m_geometry.scale);
    const QRect box = rect().adjusted(bleed, bleed, -bleed, -bleed);
    const QRectF device = StageLayout::deviceFrame(QRectF(box), m_geometry.measured, m_geometry.rowHeight, m_geometry.scale);
    m_deviceArea = device.toAlignedRect();
    // The page's widget reaches beyond the device by the hull's shadow (the
    // page centres the device in it), so the shadow is not cut off.
    const double shadow = kShadowMargin * m_geometry.scale;
    m_device->setGeometry(device.adjusted(-shadow, -shadow, shadow, shadow).toAlignedRect());
    m_waiting->move(m_deviceArea.center() - QPoint(m_waiting->width() / 2, m_waiting->height() / 2));

    double y = box.top() + m_geometry.rowHeight + StageLayout::deviceGap;
    if (m_caption->isVisible()) {
        const int width =
            int(std::ceil(std::max(m_geometry.measured.width() * m_geometry.scale, StageLayout::reserve(true).minimumColumn)));
        // At most three lines.
        const int lines = std::min(m_caption->heightForWidth(width), int(std::ceil(captionLinesHeight(font()))));
        m_caption->setGeometry(box.left() + (box.width() - width) / 2, int(y), width, std::max(lines, 0));
        y += lines + StageLayout::captionGap;
    }
    const QSize badge = m_badge->sizeHint().boundedTo(QSize(box.width(), m_badge->sizeHint().height()));
    m_badge->setGeometry(box.left() + (box.width() - badge.width()) / 2, int(y), badge.width(), badge.height());
}
