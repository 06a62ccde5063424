#pragma once

#include "kit/View.h"

#include <QRectF>
#include <QSizeF>

// The unfolded Duo's body, proportioned in millimetres: a light body with a
// thin outline, a near-black display panel 0.6 mm inside its edge, and the
// 669 x 951 screen centred on it.
struct DuoOpenFrame {
    kit::View screen; // the masked screen, 669 x 951

    // The body, 117.8 mm x 164.6 mm.
    static QSizeF canvas();
    static double bodyRadius();  // 11 mm
    static QRectF panelFrame();  // inset by 0.6 mm on every side
    static double panelRadius(); // 11 mm - 0.6 mm
    static QRectF screenFrame(); // centred

    // Tagged nodes: "duoBody", "duoPanel", "screenPlace".
    kit::View body() const;
};
