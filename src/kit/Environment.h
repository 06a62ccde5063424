#pragma once

#include "kit/Alignment.h"
#include "kit/Fill.h"
#include "kit/Font.h"
#include "kit/TextSize.h"

#include <QColor>
#include <QUrl>
#include <functional>
#include <optional>

namespace kit {

class TextEngine;
class ImageProvider;

enum class ColorScheme { Light, Dark };

// Values handed down the tree; an environment modifier overrides them for its
// subtree. Plain data: copied when a subtree changes one of them.
struct Environment {
    ColorScheme colorScheme = ColorScheme::Light;
    // In-device text size; the page layer gives the steps their meaning.
    TextSize textSize;
    // Still renders (full-length PNGs): no animation, no tasks.
    bool staticRendering = false;
    // Device pixels per point of the live host showing the page; 0 where it
    // is not known (still renders, whose scale is their own).
    double displayScale = 0;
    std::optional<QColor> textBackground;
    std::optional<QColor> textTint;
    std::function<void(const QUrl &)> openUrl;

    // Text and symbol styling: a modifier sets it for its whole subtree, and
    // every node below that sets none of its own inherits it.
    std::optional<Fill> foreground; // absent: black (light) or white (dark)
    Font font = Font::system(17);
    std::optional<int> lineLimit;
    HAlign textAlignment = HAlign::Leading;
    double minimumScaleFactor = 1;
    double lineSpacing = 0;
    double kerning = 0;
    bool uppercase = false;
    // Texts can be selected with the pointer and copied.
    bool textSelection = false;

    // Services; absent ones fall back to the Inter engine and "no image".
    const TextEngine *textEngine = nullptr;
    const ImageProvider *imageProvider = nullptr;

    Fill resolvedForeground() const
    {
        if (foreground)
            return *foreground;
        return colorScheme == ColorScheme::Dark ? QColor(Qt::white) : QColor(Qt::black);
    }
    const TextEngine &engine() const;
};

} // namespace kit
