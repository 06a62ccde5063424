/*
 * Chooses between the light and the dark look and builds the complete palette for it. The
 * environment variable, when present, outweighs the desktop's colour. The desktop's palette has to
 * be measured before the program sets its own, because afterwards the measurement would only give
 * back the look already chosen.
 */
#include "window/WindowAppearance.h"

#include <QtGlobal>

namespace WindowAppearance {

Look choose(const std::optional<QString> &variable, bool desktopIsDark)
{
    // The comparison is case-sensitive, so "Light" gives the dark look.
    if (variable)
        return *variable == QLatin1String("light") ? Look::light : Look::dark;
    return desktopIsDark ? Look::dark : Look::light;
}

std::optional<QString> variable()
{
    // Checked first because reading an unset variable gives a string too, and choose() would take
    // that for a forced dark look.
    if (!qEnvironmentVariableIsSet("VITROLAN_APPEARANCE"))
        return std::nullopt;
    return qEnvironmentVariable("VITROLAN_APPEARANCE");
}

bool isDark(const QPalette &palette)
{
    // Lightness is the mean of the largest and smallest colour component, from 0 to 255. The two
    // window colours below give 236 and 46, so each palette is recognised as its own look; keep
    // them on their sides of 128.
    return palette.color(QPalette::Window).lightness() < 128;
}

QPalette palette(Look look)
{
    QPalette p;
    const auto set = [&p](QPalette::ColorRole role, QColor active, QColor disabled) {
        // The order matters: All also covers the disabled group, so the disabled colour must be
        // set second or it would be overwritten. The disabled WindowText doubles as the window's
        // secondary text colour through TextColors::muted(), so changing it affects more than
        // disabled widgets.
        p.setColor(QPalette::All, role, active);
        p.setColor(QPalette::Disabled, role, disabled);
    };
    if (look == Look::light) {
        set(QPalette::Window, QColor(236, 236, 236), QColor(236, 236, 236));
        set(QPalette::WindowText, QColor(29, 29, 31), QColor(160, 160, 164));
        set(QPalette::Base, QColor(255, 255, 255), QColor(245, 245, 245));
        set(QPalette::AlternateBase, QColor(244, 245, 245), QColor(244, 245, 245));
        set(QPalette::Text, QColor(29, 29, 31), QColor(160, 160, 164));
        set(QPalette::Button, QColor(250, 250, 250), QColor(240, 240, 240));
        set(QPalette::ButtonText, QColor(29, 29, 31), QColor(160, 160, 164));
        set(QPalette::PlaceholderText, QColor(0, 0, 0, 64), QColor(0, 0, 0, 48));
        set(QPalette::ToolTipBase, QColor(255, 255, 255), QColor(255, 255, 255));
        set(QPalette::ToolTipText, QColor(29, 29, 31), QColor(29, 29, 31));
        set(QPalette::Light, QColor(255, 255, 255), QColor(255, 255, 255));
        set(QPalette::Midlight, QColor(245, 245, 245), QColor(245, 245, 245));
        set(QPalette::Mid, QColor(200, 200, 200), QColor(200, 200, 200));
        set(QPalette::Dark, QColor(160, 160, 160), QColor(160, 160, 160));
        set(QPalette::Shadow, QColor(0, 0, 0, 60), QColor(0, 0, 0, 60));
    } else {
        set(QPalette::Window, QColor(45, 45, 47), QColor(45, 45, 47));
        set(QPalette::WindowText, QColor(236, 236, 240), QColor(110, 110, 115));
        set(QPalette::Base, QColor(30, 30, 32), QColor(36, 36, 38));
        set(QPalette::AlternateBase, QColor(38, 38, 40), QColor(38, 38, 40));
        set(QPalette::Text, QColor(236, 236, 240), QColor(110, 110, 115));
        set(QPalette::Button, QColor(60, 60, 63), QColor(50, 50, 52));
        set(QPalette::ButtonText, QColor(236, 236, 240), QColor(110, 110, 115));
        set(QPalette::PlaceholderText, QColor(255, 255, 255, 64), QColor(255, 255, 255, 48));
        set(QPalette::ToolTipBase, QColor(50, 50, 52), QColor(50, 50, 52));
        set(QPalette::ToolTipText, QColor(236, 236, 240), QColor(236, 236, 240));
        set(QPalette::Light, QColor(80, 80, 84), QColor(80, 80, 84));
        set(QPalette::Midlight, QColor(66, 66, 70), QColor(66, 66, 70));
        set(QPalette::Mid, QColor(40, 40, 42), QColor(40, 40, 42));
        set(QPalette::Dark, QColor(20, 20, 22), QColor(20, 20, 22));
        set(QPalette::Shadow, QColor(0, 0, 0, 160), QColor(0, 0, 0, 160));
    }
    // The system blue of each look for selections and links.
    const QColor accent = look == Look::light ? QColor(0, 122, 255) : QColor(10, 132, 255);
    set(QPalette::Highlight, accent, look == Look::light ? QColor(200, 200, 200) : QColor(70, 70, 74));
    set(QPalette::HighlightedText, Qt::white, Qt::white);
    set(QPalette::Link, accent, accent);
    set(QPalette::LinkVisited, accent, accent);
    // Roles not set above keep the values a default-constructed QPalette has.
    return p;
}

// Darker than the window colour in both looks, 218 against 236 and 24 against 45, so the stage
// stands out from its surroundings.
QColor underPage(Look look)
{
    return look == Look::light ? QColor(218, 218, 222) : QColor(24, 24, 26);
}

} // namespace WindowAppearance
