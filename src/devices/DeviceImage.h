#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>
#include <optional>

// An image read from Xcode's device data (a one-page PDF), rasterised once so
// that any thread can draw it. `size` is the page size in points, exactly as
// the PDF gives it; drawing code places and stretches the image by `size`,
// never by the raster's pixel count.
struct DeviceImage {
    QImage image; // premultiplied ARGB, transparent where the PDF paints nothing
    QSizeF size;  // points

    // The first page of the PDF at `path`; nothing when the file is missing,
    // not a PDF, locked, empty or of no positive size. Safe on any thread
    // (renders are serialised: the PDF library must not render two documents
    // at once).
    static std::optional<DeviceImage> fromPdf(const QString &path);
};
