#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

// The interface of the PDF module (PdfRasterModule.cpp): the one function the
// program looks up in it once it is loaded.
struct PdfRaster {
    QImage image; // as the PDF library renders it
    QSizeF size;  // the first page in points
    double pixelsPerPoint = 0;
};

// Renders the first page of the PDF at `path` on transparent paper at
// `maxPixelsPerPoint`, or coarser so that its long side stays within
// `maxRasterSide` pixels. False when the file is not a readable, unlocked PDF
// with a first page of positive finite size, or rendering failed. One call at
// a time: the PDF library must not render two documents at once.
using PdfRasterFunction = bool (*)(const QString &path, double maxPixelsPerPoint, double maxRasterSide, PdfRaster &out);
inline constexpr char pdfRasterSymbol[] = "vitrolan_pdf_raster_first_page";
