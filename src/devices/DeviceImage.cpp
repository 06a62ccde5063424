#include "devices/DeviceImage.h"

#include <QFileInfo>
#include <QMutex>
#include <algorithm>
#include <cmath>
#include <poppler-qt6.h>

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

void ignorePopplerMessage(const QString &, const QVariant &) {}

} // namespace

std::optional<DeviceImage> DeviceImage::fromPdf(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;

    QMutexLocker lock(&renderMutex());
    // A broken device file is not an error of ours; keep the library quiet.
    static const bool silenced = [] {
        Poppler::setDebugErrorFunction(ignorePopplerMessage, QVariant());
        return true;
    }();
    Q_UNUSED(silenced);

    std::unique_ptr<Poppler::Document> document = Poppler::Document::load(path);
    if (!document || document->isLocked() || document->numPages() < 1)
        return std::nullopt;
    std::unique_ptr<Poppler::Page> page = document->page(0);
    if (!page)
        return std::nullopt;
    const QSizeF size = page->pageSizeF();
    if (!std::isfinite(size.width()) || !std::isfinite(size.height()) || size.width() <= 0 || size.height() <= 0)
        return std::nullopt;

    // Transparent paper keeps the alpha that masks and hull pieces depend on.
    // The paper colour alone is not enough: the default renderer then hands
    // back an opaque RGB32 image (clear areas turn black); only with
    // IgnorePaperColor does it keep the alpha channel.
    document->setPaperColor(Qt::transparent);
    document->setRenderHint(Poppler::Document::IgnorePaperColor);
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    const double pixelsPerPoint =
        std::min(kPixelsPerPoint, kMaxRasterSide / std::max(size.width(), size.height()));
    const double dpi = 72 * pixelsPerPoint;
    QImage image = page->renderToImage(dpi, dpi);
    if (image.isNull())
        return std::nullopt;
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelsPerPoint);
    return DeviceImage{image, size};
}
