#pragma once

#include "catalog/Artwork.h"
#include "kit/View.h"
#include "page/PageScope.h"

#include <QString>
#include <optional>

// The hero block: the app icon beside name, subtitle and buy button, the
// column as high as the icon (higher when large text needs it) with the
// button at its foot: level with the icon's bottom while the texts and the
// button fit beside the icon, else below the texts. The button's label stays on one line. Name and
// subtitle shrink rather than break a word that is wider than the column
// (a long German compound on a narrow phone at a large text size).
struct HeroSection {
    QString name;
    std::optional<QString> subtitle;
    QString buttonTitle;
    std::optional<Artwork> icon;
    double iconSize = 0;

    kit::View view(const PageScope &s) const;

    // The buy capsule: a white label on one line (shrunk down to
    // capsuleMinimumScale, then cut) on a capsule of `fill`. Shared with the
    // iPad page's hero.
    static kit::View buyCapsule(const QString &title, const kit::Font &font, const QColor &fill);
    // `texts` above `button` (tagged `buttonTag`), the column at least
    // `minHeight` high (higher when the texts need it) with the button at
    // its foot.
    static kit::View columnWithButton(const kit::View &texts, double gap, const kit::View &button, const QString &buttonTag,
                                      double minHeight);

    // The buy button keeps at least this size however short its caption.
    static constexpr double buyMinWidth = 74;
    static constexpr double buyMinHeight = 32;
    static constexpr double buyPadding = 20;
    // The least room between the texts and the button of a column taller
    // than the icon.
    static constexpr double buttonGap = 8;
    static constexpr double capsuleMinimumScale = 0.5;
    // Half size, as for capsule labels: room for a 16-letter compound in the
    // 360-pt column at the largest text size.
    static constexpr double textMinimumScale = 0.5;
};
