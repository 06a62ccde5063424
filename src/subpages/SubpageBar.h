#pragma once

#include "kit/View.h"
#include "page/ChromeGeometry.h"
#include "subpages/SubpageGeometry.h"

#include <QColor>
#include <QString>
#include <functional>

// The bar over a sub-page, imitating the device: on iPhone, Duo and iPad a
// translucent navigation band with the simulated status bar, the round back
// button and (narrow families only) the centred title; on the Mac a slim
// window bar with a small back button and no title.
struct SubpageBar {
    ChromeGeometry device;
    // Shown only where the layout is narrow; wide layouts put it in the content.
    QString title;
    bool dark = false;
    bool german = true;
    std::function<void()> onBack;

    kit::View view() const;

    // The band behind the iOS bar and the Mac bar's fill.
    static QColor bandColor(bool dark);
    static QColor macBarColor(bool dark);

private:
    kit::View backButton(const SubpageGeometry &g) const;
    kit::View navBar(const SubpageGeometry &g) const;
    kit::View macBar(const SubpageGeometry &g) const;
};
