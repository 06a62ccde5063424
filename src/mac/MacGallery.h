#pragma once

#include "devices/MediaChoice.h"
#include "kit/View.h"
#include "mac/MacPalette.h"

#include <QSizeF>
#include <functional>
#include <optional>

// The media viewer of the Mac page, laid over the page area: one preview
// video or screenshot at a time (videos first, then screenshots, as the
// media strip numbers them), as large as the area allows, with arrows, a
// close button and the arrow and Escape keys.
//
// The shown index is clamped into the items at every drawing, so a start
// index that no longer fits shows the nearest item; without any item the
// gallery draws nothing and its owner treats it as closed.
struct MacGallery {
    MediaChoice choice;
    int start = 0;
    std::function<void()> onClose;
    // The area the gallery covers: the page area beside the sidebar. The
    // window knows it exactly, so the gallery needs no measuring pass.
    QSizeF area;

    kit::View view() const;

    static int itemCount(const MediaChoice &choice);
    // The index inside [0, count); none when there are no items.
    static std::optional<int> clamped(int index, int count);
    // One step of -1 or +1 from `current`, held at the first and last item;
    // without items nothing moves.
    static int stepped(int current, int delta, int count);
    // The media box inside the area: the item's aspect (height over width)
    // fitted into the area less 140 across and 120 down. An item without a
    // usable pixel size takes the Mac screenshot's 16:10.
    static QSizeF box(QSizeF area, double pixelWidth, double pixelHeight);
    static double aspect(double pixelWidth, double pixelHeight);
    static constexpr double fallbackAspect = 0.625;

    // A symbol in a 34-point circle, in the gallery's colours.
    static kit::View arrow(const QString &symbol, const MacPalette &palette, std::function<void()> action);
};
