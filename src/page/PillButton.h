#pragma once

#include "kit/View.h"
#include "kit/text/TextEngine.h"
#include "page/PageScope.h"

#include <QString>
#include <optional>
#include <vector>

// A capsule button as wide as it is offered: symbol before title, as the
// platform lays out a label, on one line, shrinking the text to fit rather
// than wrap, with room between the label and the capsule's ends.
struct PillButton {
    QString title;
    QString symbol;
    // Set for buttons side by side: their labels' one size relative to the
    // headline (see pairScale); they are cut rather than shrink further on
    // their own. Unset: the label shrinks down to leastScale by itself.
    std::optional<double> sharedScale;
    // Unset: the label shrinks down to minimumScale by itself.
    std::optional<double> leastScale;
    // The capsule's height (the iPad page's row is lower than the phone's).
    double height = minHeight;

    kit::View view(const PageScope &s) const;

    static constexpr double minHeight = 48;
    static constexpr double minimumScale = 0.5;
    static constexpr double sidePadding = 14;
    static constexpr double symbolSpacing = 8;
    static constexpr double symbolRelativeSize = 0.82;

    // The natural width of what scales in the label (symbol and title, not
    // the gap between them) at `font` for the title.
    double labelWidth(const kit::TextEngine &engine, const kit::Font &font) const;
    // The one label scale for buttons that share `room` equally, `spacing`
    // apart: the smallest any of them needs to fit its label (the scaling
    // widths plus the fixed gap) between the capsule's side paddings, at
    // most 1 and at least minimumScale.
    static double pairScale(const std::vector<double> &labelWidths, double room, double spacing);
};

// Capsule buttons side by side in `room` points, equally wide, their labels
// at one size: the smaller one's when a label must shrink.
kit::View pillRow(const std::vector<PillButton> &buttons, double room, double spacing, const PageScope &s);

// Capsule buttons side by side in `room` points, equally wide, their labels
// at the page's text size; when a label does not fit its share, the buttons
// stand one above the other (`spacing` apart), each as wide as the room, and a
// label still too wide shrinks, never below its size at the default text size.
kit::View pillRowOrStack(const std::vector<PillButton> &buttons, double room, double spacing, const PageScope &s);
