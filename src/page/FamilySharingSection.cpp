/*
 * Builds the family sharing block of a page: a title above a row that sets the symbol beside a
 * heading and a notice. view() takes fonts and colours from the page scope, works out the colour
 * scheme the symbol's gradient needs, and gets the two changing parts from symbol() and notice().
 * Both helpers are static and work from their arguments alone, so they can be called without a
 * section.
 */
#include "page/FamilySharingSection.h"

#include "page/SectionTitle.h"
#include "page/WidgetStyle.h"

kit::View FamilySharingSection::symbol(const kit::Font &font, kit::ColorScheme scheme)
{
    return kit::symbol(QStringLiteral("person.3.fill"))
        .font(font)
        .foreground(WidgetStyle::familySharingGradient(scheme))
        .frame(symbolWidth, symbolHeight);
}

QString FamilySharingSection::notice(const StoreStrings &strings, bool hasInAppPurchases)
{
    // The German text goes first and the English second, as in the other calls here.
    return hasInAppPurchases
               ? strings.text(QStringLiteral("Einige In-App-Käufe und Abonnements können möglicherweise mit deiner Familie "
                                             "geteilt werden, wenn die Familienfreigabe aktiviert ist."),
                              QStringLiteral("Some in-app purchases and subscriptions may be shareable with your family when "
                                             "Family Sharing is enabled."))
               : strings.text(QStringLiteral("Ist die Familienfreigabe aktiviert, können bis zu sechs Familienmitglieder diese "
                                             "App verwenden."),
                              QStringLiteral("Up to six family members can use this app with Family Sharing enabled."));
}

kit::View FamilySharingSection::view(const PageScope &s) const
{
    // The scheme is told from the text colour: IOSPalette::dark() has pure white primary text,
    // light() black. The comparison is exact, so even an off-white would select the light
    // gradient.
    const kit::ColorScheme scheme = s.colors.primaryText == QColor(Qt::white) ? kit::ColorScheme::Dark : kit::ColorScheme::Light;
    // The symbol grows with the text size: a largeTitle of 34 pt gives 26 pt, one of 40 pt about
    // 30.6 pt.
    const kit::View body =
        kit::hstack(kit::VAlign::Top, 14,
                    {symbol(kit::Font::system(s.pointSize(IOSTextStyle::largeTitle) / 34 * 26), scheme)
                         .tag(QStringLiteral("familySharing.symbol")),
                     kit::vstack(kit::HAlign::Leading, 4,
                                 {kit::text(strings.text(QStringLiteral("Familienfreigabe"), QStringLiteral("Family Sharing")))
                                      .font(s.font(IOSTextStyle::body))
                                      .foreground(s.colors.primaryText),
                                  kit::text(notice(strings, hasInAppPurchases))
                                      .font(s.font(IOSTextStyle::subheadline))
                                      .foreground(s.colors.secondaryText)
                                      .fixedSize(kit::Axis::Vertical)
                                      .tag(QStringLiteral("familySharing.notice"))})});
    return kit::vstack(kit::HAlign::Leading, 0,
                       {SectionTitle{strings.text(QStringLiteral("Unterstützt"), QStringLiteral("Supports"))}.view(s).tag(
                            QStringLiteral("familySharing.title")),
                        s.inMargins(body, 13)});
}
