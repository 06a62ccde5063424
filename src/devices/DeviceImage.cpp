#include "devices/DeviceImage.h"

#include "devices/PdfModule.h"

#include <QFileInfo>
#include <QMutex>

namespace {

// Two pixels per point keeps masks and hull edges crisp at the canvas zooms
// up to 2x while a phone mask stays near 7 MB.
constexpr double kPixelsPerPoint = 2;
// A page so large that two pixels per point would exceed this many pixels on
// its long side is rendered coarser rather than allocating gigabytes.
constexpr double kMaxRasterSide = 4096;

QMutex &renderMutex()
{
    static QMutex mutex;
    return mutex;
}

} // namespace

std::optional<DeviceImage> DeviceImage::fromPdf(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;

    QMutexLocker lock(&renderMutex());
    // The PDF library lives in a module of its own, loaded here on first use.
    const PdfRasterFunction raster = PdfModule::rasteriser();
    PdfRaster page;
    if (!raster || !raster(path, kPixelsPerPoint, kMaxRasterSide, page))
        return std::nullopt;
    QImage image = page.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(page.pixelsPerPoint);
    return DeviceImage{image, page.size};
}
