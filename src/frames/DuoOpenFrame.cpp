/*
 * Draws the unfolded body as three centred layers: shell, display panel and screen. The static
 * functions derive the measures from DeviceMetrics, and body() takes only the sizes from
 * panelFrame() and screenFrame(). The positions come from the centred stack, which agrees with
 * those frames because both lie centred on the canvas.
 */
#include "frames/DuoOpenFrame.h"

#include "devices/DeviceMetrics.h"
#include "frames/DuoOpenBody.h"
#include "kit/Shape.h"

namespace {

// Converts millimetres to points; the radii and the edge below are written in millimetres times
// this factor.
constexpr double k = DeviceMetrics::kDuoPointsPerMillimetre;
// The light edge of the body around the display panel.
constexpr double kEdge = 0.6 * k;

} // namespace

QSizeF DuoOpenFrame::canvas()
{
    return {DeviceMetrics::kDuoOpenBodyWidth, DeviceMetrics::kDuoOpenBodyHeight};
}

double DuoOpenFrame::bodyRadius()
{
    return 11 * k;
}

QRectF DuoOpenFrame::panelFrame()
{
    // The inset comes off both sides, so each dimension shrinks by 1.2 mm: a width of 117.8 mm
    // leaves 116.6 mm.
    return QRectF(QPointF(0, 0), canvas()).adjusted(kEdge, kEdge, -kEdge, -kEdge);
}

double DuoOpenFrame::panelRadius()
{
    // Taking the inset off the body's radius, 11 - 0.6 = 10.4 mm, keeps the light edge about
    // equally wide around the corners.
    return 11 * k - kEdge;
}

QRectF DuoOpenFrame::screenFrame()
{
    const QSizeF outer = canvas();
    const QSizeF inner(DeviceMetrics::kDuoOpenScreenWidth, DeviceMetrics::kDuoOpenScreenHeight);
    return {QPointF((outer.width() - inner.width()) / 2, (outer.height() - inner.height()) / 2), inner};
}

kit::View DuoOpenFrame::body() const
{
    const QSizeF size = canvas();
    const QRectF panel = panelFrame();
    const QRectF place = screenFrame();
    const kit::Shape outline = kit::Shape::roundedRectangle(bodyRadius(), kit::CornerStyle::Continuous);
    const kit::View shell = kit::fill(outline, DuoOpenBody::color())
                                .overlay(kit::stroke(outline, QColor::fromRgbF(0, 0, 0, 0.18), 1))
                                .shadow(QColor::fromRgbF(0, 0, 0, 0.25), 20, 0, 10)
                                .frame(size.width(), size.height())
                                .tag(QStringLiteral("duoBody"));
    const kit::View display =
        kit::fill(kit::Shape::roundedRectangle(panelRadius(), kit::CornerStyle::Continuous), QColor::fromRgbF(0.03, 0.03, 0.03))
            .frame(panel.width(), panel.height())
            .tag(QStringLiteral("duoPanel"));
    const kit::View screenPlace = screen.frame(place.width(), place.height()).tag(QStringLiteral("screenPlace"));
    return kit::zstack(kit::Alignment::center(), {shell, display, screenPlace}).frame(size.width(), size.height());
}
