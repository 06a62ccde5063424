#pragma once

#include "ipad/PadMeasures.h"
#include "kit/View.h"
#include "page/IOSPalette.h"
#include "page/IOSTextSize.h"
#include "page/PageData.h"
#include "page/PageMetrics.h"
#include "page/PageScope.h"
#include "page/SectionScope.h"
#include "page/Subpage.h"

#include <QString>
#include <functional>
#include <optional>

// What every section of the iPad page reads in one evaluation of the
// column besides what every family's sections read: the page's data and
// measures, the in-device text size and colours and the actions it may
// call. Also the small pieces all sections share: the section title, the
// separator and the column grid.
struct PadScope : SectionScope {
    PadScope(PageData data, PageMetrics metrics, PadMeasures measures)
        : data(std::move(data)), metrics(std::move(metrics)), measures(measures)
    {
    }

    PageData data;
    PageMetrics metrics;
    PadMeasures measures;
    IOSTextSize t;
    IOSPalette colors = IOSPalette::light();
    kit::ColorScheme scheme = kit::ColorScheme::Light;
    // Absent in full-length renders: then nothing opens and no pointing
    // hand shows.
    std::function<void(int)> openGallery;
    std::function<void(Subpage)> openSubpage;

    double P(IOSTextStyle style) const { return t.pointSize(style); }
    // L / 34: the large-title size at this text size over its default.
    double scale() const { return P(IOSTextStyle::largeTitle) / 34; }
    kit::Font font(IOSTextStyle style, kit::Weight weight = kit::Weight::Regular) const { return t.font(style, weight); }
    QString text(const QString &german, const QString &english) const { return data.strings().text(german, english); }

    // A section title; with `opens` it shows a chevron and, on an
    // interactive page, opens that sub-page on a tap.
    kit::View title(const QString &title, std::optional<Subpage> opens) const;
    // A hairline across the width it is given.
    kit::View separator() const;
    // The phone page's scope at this page's text size and colours, for the
    // phone pieces the iPad page draws as they are; no side margin.
    PageScope phone() const;
    // A note in the secondary colour running straight into a link-coloured
    // "Learn More" (the note brings the blank between them), as the phone
    // page draws it.
    kit::View learnMore(const QString &note) const;
    // The column grid: cells in rows of the page's column count, each cell
    // one column wide, 20 points between columns. With `equalRows`, cells
    // framed to grow take the height of the tallest cell of their row.
    kit::View grid(double rowSpacing, std::vector<kit::View> cells, bool equalRows = false) const;
};
