#pragma once

#include "devices/MediaChoice.h"
#include "kit/View.h"
#include "page/ChromeGeometry.h"

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <functional>

class PageMetrics;

// The full-screen media viewer: preview videos, then screenshots, one per
// page, paged sideways by drags and by scrolling (each scroll comes to rest on
// a page), with a close button and the status bar. Keeps its current page as
// view state, starting at `start`.
struct ScreenshotGallery {
    MediaChoice choice;
    int start = 0;
    ChromeGeometry geometry;
    QString date;
    std::function<void()> onClose;

    ScreenshotGallery(MediaChoice choice, int start, const PageMetrics &metrics, QString date, std::function<void()> onClose);
    ScreenshotGallery(MediaChoice choice, int start, ChromeGeometry geometry, QString date, std::function<void()> onClose);

    kit::View view() const;

    // The measures of one drawing (see the member comments).
    struct Measures {
        double width = 0;         // W: the screen, less the Mac sidebar
        double height = 0;        // H
        double top = 0;           // T: status area and close button above the pages
        double bottomReserve = 0; // B
        double sideInset = 0;     // S: content margin before the first and after the last page
        bool narrow = true;
    };
    static Measures measures(const ChromeGeometry &geometry);

    // Page size of an artwork of w × h pixels: as tall as the room between
    // top and bottom reserve allows, but never wider than the screen less
    // the side insets. An artwork without a usable size gets a square page.
    static QSizeF pageSize(qint64 w, qint64 h, const Measures &m);
    // A media index inside 0 … count − 1 (0 when there are none).
    static int clampIndex(int index, int count);
    // The page a drag ends on: a drag of 24 pt or more moves one page,
    // forward when it went left, back otherwise; shorter drags stay.
    static int pageAfterDrag(int current, QPointF translation, int count);

    static constexpr double pageSpacing = 17;
    static constexpr double minimumDrag = 24;
};
