#pragma once

#include "kit/Environment.h"

#include <QColor>
#include <array>

// The colours of the Mac store window, for one appearance: the page and its
// cards, the store sidebar, the top bar and the round buttons of the top bar
// and the gallery. Every colour is chosen again at each evaluation, so a
// change of appearance redraws them all at once.
struct MacPalette {
    kit::ColorScheme scheme = kit::ColorScheme::Light;

    static MacPalette of(const kit::Environment &env) { return MacPalette{env.colorScheme}; }
    bool dark() const { return scheme == kit::ColorScheme::Dark; }

    // The page and its content column.
    QColor background() const;
    QColor text() const;
    QColor secondary() const;
    QColor tint() const;
    QColor separator() const;
    QColor cardFill() const;
    // Running text of the privacy and accessibility notes: the text colour at
    // 0.85 of its opacity.
    QColor noteText() const;

    // Round buttons: the top bar's symbols, the gallery's, and their circle.
    QColor barSymbol() const { return secondary(); }
    QColor gallerySymbol() const { return text(); }
    QColor circleFill() const;

    // Store sidebar and top bar.
    QColor sidebarFill() const;
    QColor sidebarEdge() const;
    QColor capsuleFill() const;
    QColor highlight() const;
    QColor badge() const;
    QColor compactBarFill() const;
    // Close, minimise and zoom: the same in both appearances.
    static std::array<QColor, 3> windowButtons();
};
