/*
 * Shared building blocks for the device drawing tests: models with known geometry, single-colour
 * images for hull parts, and helpers that lay out, render and compare views. A test typically
 * makes a model, turns it into a device, builds a view and passes it to frames() for geometry or
 * render() for pixels. The results then go through near(), with text() describing a rectangle when
 * a check fails. Everything is inline because several test sources include this header.
 */
#pragma once

#include "devices/AppleDevice.h"
#include "devices/ChromeSpec.h"
#include "devices/DeviceConfiguration.h"
#include "devices/DeviceImage.h"
#include "kit/Host.h"
#include "kit/Render.h"
#include "kit/View.h"

#include <QImage>
#include <QMap>
#include <QRectF>
#include <cmath>

// Small models, devices and hull images built in code for the drawing tests.
namespace drawing {

// The name is set to the id, so titles can be predicted from the id. Sizes go in as pixels and
// scale, while the bezel and the radii are in points.
inline DeviceModel model(const QString &id, DeviceFamily family, QSizeF pixels, double scale, EdgeInsetsF bezel,
                         SensorHousing sensor = SensorHousing::none, double cornerRadius = 0, double outerRadius = 0)
{
    DeviceModel m;
    m.id = id;
    m.family = family;
    m.name = id;
    m.fallback.pixels = pixels;
    m.fallback.scale = scale;
    m.fallback.cornerRadius = cornerRadius;
    m.fallback.bezel = bezel;
    m.fallback.outerRadius = outerRadius;
    m.fallback.sensor = sensor;
    return m;
}

// A 1320 x 2868 phone at scale 3 (440 x 956 points) with a Dynamic Island.
inline DeviceModel islandPhone(EdgeInsetsF bezel = EdgeInsetsF::uniform(18))
{
    return model(QStringLiteral("phone-island"), DeviceFamily::iPhone, {1320, 2868}, 3, bezel, SensorHousing::dynamicIsland, 55,
                 70);
}

// The fixed Duo and Mac models' geometry.
inline DeviceModel duo()
{
    // Folded, the screen measures 1398 / 3 by 2034 / 3, which is 466 x 678 points.
    return model(QStringLiteral("duo"), DeviceFamily::duo, {1398, 2034}, 3, EdgeInsetsF{14, 26, 14, 22},
                 SensorHousing::dynamicIsland, 59, 80);
}
inline DeviceModel mac()
{
    return model(QStringLiteral("mac"), DeviceFamily::mac, {1280, 800}, 1, EdgeInsetsF{}, SensorHousing::none, 10, 10);
}

// A device image of `points`, rasterised at `pixelsPerPoint` so that drawing
// code that placed it by pixels would be caught.
inline DeviceImage solid(QSizeF points, QColor color, double pixelsPerPoint = 2)
{
    // Rounding makes the pixel size differ slightly from the point size: 476.6 points at 2 become
    // 953 pixels, while the image still reports 476.6. The lower bound of 1 keeps a tiny size from
    // giving a null image.
    QImage image(std::max(1, int(std::lround(points.width() * pixelsPerPoint))),
                 std::max(1, int(std::lround(points.height() * pixelsPerPoint))), QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return DeviceImage{image, points};
}

inline ChromeSpec::Input input(const QString &anchor, const QString &align, QPointF offset, QSizeF size, bool onTop = false,
                               QColor color = Qt::darkGray)
{
    ChromeSpec::Input in;
    in.anchor = anchor;
    in.align = align;
    in.offset = offset;
    in.image = solid(size, color);
    in.onTop = onTop;
    return in;
}

// Edges `thickness` thick and corners `corner` square, each piece its own colour.
inline QMap<QString, DeviceImage> pieces(double corner, double thickness)
{
    // An edge piece is just one corner long, so a frame that spans a whole side proves that it was
    // stretched. The distinct colours tell which piece a pixel came from.
    QMap<QString, DeviceImage> out;
    out.insert(QStringLiteral("topLeft"), solid({corner, corner}, QColor(200, 0, 0)));
    out.insert(QStringLiteral("topRight"), solid({corner, corner}, QColor(0, 200, 0)));
    out.insert(QStringLiteral("bottomLeft"), solid({corner, corner}, QColor(0, 0, 200)));
    out.insert(QStringLiteral("bottomRight"), solid({corner, corner}, QColor(200, 200, 0)));
    out.insert(QStringLiteral("top"), solid({corner, thickness}, QColor(90, 90, 90)));
    out.insert(QStringLiteral("bottom"), solid({corner, thickness}, QColor(100, 100, 100)));
    out.insert(QStringLiteral("left"), solid({thickness, corner}, QColor(110, 110, 110)));
    out.insert(QStringLiteral("right"), solid({thickness, corner}, QColor(120, 120, 120)));
    return out;
}

// Layout of a view at its ideal size; tag frames in root coordinates.
inline QMap<QString, QRectF> frames(const kit::View &view)
{
    // The tags are filled in by the layout, so it has to run before frames() is read.
    kit::Host host([view] { return view; });
    host.layout(kit::Proposal::unspecified());
    return host.frames();
}

inline QImage render(const kit::View &view, double scale)
{
    // With a transparent background, a pixel that nothing painted has alpha 0 and cannot pass for
    // white or black.
    return kit::renderView(view, kit::Proposal::unspecified(), scale, kit::Environment(), Qt::transparent);
}

inline bool near(const QRectF &a, const QRectF &b, double eps = 1e-6)
{
    // The comparison is strict, so a NaN in either rectangle makes it false.
    return std::abs(a.x() - b.x()) < eps && std::abs(a.y() - b.y()) < eps && std::abs(a.width() - b.width()) < eps
           && std::abs(a.height() - b.height()) < eps;
}

inline bool near(const QSizeF &a, const QSizeF &b, double eps = 1e-9)
{
    return std::abs(a.width() - b.width()) < eps && std::abs(a.height() - b.height()) < eps;
}

inline std::string text(const QRectF &r)
{
    // Twelve digits show differences that are far below a point.
    return QStringLiteral("(%1, %2, %3 x %4)")
        .arg(r.x(), 0, 'g', 12)
        .arg(r.y(), 0, 'g', 12)
        .arg(r.width(), 0, 'g', 12)
        .arg(r.height(), 0, 'g', 12)
        .toStdString();
}

} // namespace drawing
