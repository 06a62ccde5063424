#pragma once

#include "kit/View.h"
#include "page/IOSPalette.h"
#include "page/IOSTextSize.h"
#include "page/SectionScope.h"

#include <QString>

// What the sections of one evaluation of the phone page read from its
// environment and state besides what every family's sections read: the
// in-device text size, the colours and the page's side margin. Also the two
// patterns every section repeats.
struct PageScope : SectionScope {
    IOSTextSize textSize;
    IOSPalette colors = IOSPalette::light();
    double margin = 20;
    // The page's width; 0 where a section is drawn outside a whole page.
    double width = 0;

    // The table point size of a text style at the page's text size.
    double pointSize(IOSTextStyle style) const { return textSize.pointSize(style); }
    // The system font of a text style at the page's text size.
    kit::Font font(IOSTextStyle style, kit::Weight weight = kit::Weight::Regular) const { return textSize.font(style, weight); }

    // The view inset by the side margin on both sides and, when
    // `spaceAbove` is positive, that far below whatever comes before it.
    kit::View inMargins(const kit::View &view, double spaceAbove = 0) const;
    // One wrapping paragraph in the subheadline style: a secondary-coloured
    // note running straight into a link-coloured text (the note brings the
    // blank between them). As high as its lines.
    kit::View noteWithLink(const QString &note, const QString &link) const;
};
