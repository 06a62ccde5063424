/*
 * Puts the section title over a row made of the symbol and a text column, which holds a heading
 * and a notice. FamilySharingSection words the notice, given whether the product has in-app
 * purchases. The row's width is derived from MacMeasures::halfWidth.
 */
#include "mac/MacFamilySharingSection.h"

#include "mac/MacMeasures.h"
#include "page/FamilySharingSection.h"
#include "page/WidgetStyle.h"

kit::View MacFamilySharingSection::view(const MacScope &s) const
{
    const QString notice = FamilySharingSection::notice(s.data.strings(), s.data.hasInAppPurchases());
    // The text column gets this half less 62, which is the symbol's 46 and the row's gap of 16. A
    // half of 400 leaves 338 for the text, and 46 + 16 + 338 is 400 again. A change to the
    // symbol's frame or the gap must change the 62 too.
    const double half = MacMeasures::halfWidth(s.pageWidth());
    return kit::vstack(
        kit::HAlign::Leading, 0,
        {s.title(s.text(QStringLiteral("Unterstützt"), QStringLiteral("Supports")), std::nullopt, std::nullopt),
         kit::hstack(kit::VAlign::Top, 16,
                     {kit::symbol(QStringLiteral("person.3.fill"))
                          .font(kit::Font::system(26))
                          .foreground(WidgetStyle::familySharingGradient(s.p.scheme))
                          .frame(46, std::nullopt)
                          .tag(QStringLiteral("mac.supports.symbol")),
                      kit::vstack(kit::HAlign::Leading, 4,
                                  {kit::text(s.text(QStringLiteral("Familienfreigabe"), QStringLiteral("Family Sharing")))
                                       .font(kit::Font::system(17))
                                       .foreground(s.p.text()),
                                   kit::text(notice)
                                       .font(kit::Font::system(13))
                                       .foreground(s.p.secondary())
                                       .fixedSize(kit::Axis::Vertical)
                                       .tag(QStringLiteral("mac.supports.notice"))})
                          .frame(WidgetStyle::sane(half - 62), std::nullopt, kit::Alignment::leading())})
             .padding(kit::Edge::Top, 18)});
}
