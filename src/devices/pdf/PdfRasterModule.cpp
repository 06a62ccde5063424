// The PDF rasteriser, built as a shared module of its own and carried inside
// the program (PdfModule): the PDF library and the thirty libraries it pulls
// in (NSS, OpenJPEG, TIFF, LCMS, ...) are loaded the first time a device PDF
// is read, not at every start of the program, most of whose runs (a render,
// the usage text) read none.

#include "devices/pdf/PdfRaster.h"

#include <poppler-qt6.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

void ignorePopplerMessage(const QString &, const QVariant &) {}

bool rasterFirstPage(const QString &path, double maxPixelsPerPoint, double maxRasterSide, PdfRaster &out)
{
    // A broken device file is not an error of ours; keep the library quiet.
    static const bool silenced = [] {
        Poppler::setDebugErrorFunction(ignorePopplerMessage, QVariant());
        return true;
    }();
    Q_UNUSED(silenced);

    std::unique_ptr<Poppler::Document> document = Poppler::Document::load(path);
    if (!document || document->isLocked() || document->numPages() < 1)
        return false;
    std::unique_ptr<Poppler::Page> page = document->page(0);
    if (!page)
        return false;
    const QSizeF size = page->pageSizeF();
    if (!std::isfinite(size.width()) || !std::isfinite(size.height()) || size.width() <= 0 || size.height() <= 0)
        return false;

    // Transparent paper keeps the alpha that masks and hull pieces depend on.
    // The paper colour alone is not enough: the default renderer then hands
    // back an opaque RGB32 image (clear areas turn black); only with
    // IgnorePaperColor does it keep the alpha channel.
    document->setPaperColor(Qt::transparent);
    document->setRenderHint(Poppler::Document::IgnorePaperColor);
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    const double pixelsPerPoint = std::min(maxPixelsPerPoint, maxRasterSide / std::max(size.width(), size.height()));
    const double dpi = 72 * pixelsPerPoint;
    QImage image = page->renderToImage(dpi, dpi);
    if (image.isNull())
        return false;
    out = PdfRaster{std::move(image), size, pixelsPerPoint};
    return true;
}

} // namespace

// The module's only exported name (everything else is hidden).
extern "C" __attribute__((visibility("default"))) bool
vitrolan_pdf_raster_first_page(const QString &path, double maxPixelsPerPoint, double maxRasterSide, PdfRaster &out)
{
    static_assert(std::is_same_v<decltype(&vitrolan_pdf_raster_first_page), PdfRasterFunction>);
    return rasterFirstPage(path, maxPixelsPerPoint, maxRasterSide, out);
}
