/*
 * Builds the status row in one of two forms. Both constructors end up storing a ChromeGeometry,
 * and view asks it which form to draw: the pad form uses fixed measures and shows the date, while
 * the other takes its measures from phoneLayout, mostly as fractions of the width. The colour and
 * the switched-off hit testing are applied once at the end, to whichever form was built.
 */
#include "page/StatusBar.h"

#include "page/PageMetrics.h"

#include <QCoreApplication>
#include <algorithm>

StatusBar::StatusBar(const PageMetrics &metrics, QColor color, QString date)
    : StatusBar(ChromeGeometry::of(metrics), color, std::move(date))
{
}

StatusBar::StatusBar(ChromeGeometry geometry, QColor color, QString date)
    : geometry(geometry), color(color), date(std::move(date))
{
}

StatusBar::PhoneLayout StatusBar::phoneLayout(const ChromeGeometry &g)
{
    const double w = g.width();
    PhoneLayout layout;
    // For a width of 400 the fractions give 80 for the time, 8.4 for its shift, 24 and 12.8 for
    // the side paddings and 96 for the symbols.
    layout.timeWidth = 0.2 * w;
    layout.timeShift = 0.021 * w;
    layout.leadingPadding = 0.06 * w;
    layout.trailingPadding = 0.032 * w;
    layout.symbolsWidth = 0.24 * w;
    // Devices with a sensor housing have a tall status area; the row sits
    // in its middle. The Mac window has none.
    layout.topPadding = g.isMac() ? 0 : std::max(0.0, g.topInset * 0.5 - 19);
    // An inset of 20 gives no top padding (10 - 19 is raised to 0) and a height of 20; an inset of
    // 59 gives 10.5 and the usual 44. An inset of 0 keeps 44 as well, since a row of no height
    // could not show anything.
    const bool homeButton = !g.isMac() && g.topInset > 0 && g.topInset <= homeButtonInset;
    layout.height = homeButton ? g.topInset : phoneHeight;
    return layout;
}

kit::View StatusBar::view() const
{
    const QString time = QCoreApplication::translate("StatusBar", "9:41");
    const double w = geometry.width();
    kit::View bar;
    if (geometry.isPad()) {
        bar =
            kit::hstack(kit::VAlign::Center, 6,
                        {kit::text(time).font(kit::Font::system(14, kit::Weight::Semibold)).tag(QStringLiteral("statusbar.time")),
                         kit::text(date).font(kit::Font::system(14, kit::Weight::Semibold)).tag(QStringLiteral("statusbar.date")),
                         kit::spacer(), kit::symbol(QStringLiteral("cellularbars")), kit::symbol(QStringLiteral("wifi")),
                         kit::symbol(QStringLiteral("battery.100")).font(kit::Font::system(17))})
                .font(kit::Font::system(13, kit::Weight::Semibold))
                .padding(kit::Edge::Horizontal, 14)
                .frame(w, padHeight)
                .tag(QStringLiteral("statusbar.row"));
    } else {
        const PhoneLayout l = phoneLayout(geometry);
        // The shift is a negative padding outside the fixed frame, so the clock moves without its
        // frame getting narrower.
        const kit::View clock = kit::text(time)
                                    .font(kit::Font::system(17, kit::Weight::Semibold))
                                    .frame(l.timeWidth, std::nullopt)
                                    .tag(QStringLiteral("statusbar.time"))
                                    .padding(kit::Edge::Leading, -l.timeShift);
        const kit::View symbols = kit::hstack(kit::VAlign::Center, 6,
                                              {kit::symbol(QStringLiteral("cellularbars")), kit::symbol(QStringLiteral("wifi")),
                                               kit::symbol(QStringLiteral("battery.100")).font(kit::Font::system(19))})
                                      .font(kit::Font::system(15, kit::Weight::Semibold))
                                      .frame(l.symbolsWidth, std::nullopt)
                                      .tag(QStringLiteral("statusbar.symbols"));
        // The side paddings lie inside the frame of width w, so they take their room from the
        // spacer; the top padding lies outside it and adds to the height.
        bar = kit::hstack({clock, kit::spacer(), symbols})
                  .padding(kit::Edge::Leading, l.leadingPadding)
                  .padding(kit::Edge::Trailing, l.trailingPadding)
                  .frame(w, l.height)
                  .tag(QStringLiteral("statusbar.row"))
                  .padding(kit::Edge::Top, l.topPadding);
    }
    return bar.foreground(color).allowsHitTesting(false);
}
