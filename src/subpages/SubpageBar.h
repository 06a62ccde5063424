#pragma once

#include "kit/View.h"
#include "page/ChromeGeometry.h"
#include "subpages/SubpageGeometry.h"

#include <QColor>
#include <QString>
#include <functional>

// The bar over a sub-page, in the device family's own look: on iPhone, Duo
// and iPad a translucent navigation band with the simulated status bar, the
// round back button and (narrow families only) the centred title; on the Mac
// a slim window bar with a small back button and no title.
struct SubpageBar {
    ChromeGeometry device;
    // Shown only where the layout is narrow; wide layouts put it in the content.
    QString title;
    kit::ColorScheme scheme = kit::ColorScheme::Light;
    bool german = true;
    std::function<void()> onBack;

    kit::View view() const;

    bool isDark() const { return scheme == kit::ColorScheme::Dark; }
    // The band behind the iOS bar and the Mac bar's fill.
    static QColor bandColor(kit::ColorScheme scheme);
    static QColor macBarColor(kit::ColorScheme scheme);

private:
    kit::View backButton(const SubpageGeometry &g) const;
    kit::View navBar(const SubpageGeometry &g) const;
    kit::View macBar(const SubpageGeometry &g) const;
};
