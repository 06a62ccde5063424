#include "page/FamilySharingSection.h"

#include "page/SectionTitle.h"

namespace {

// The platform's named cyan, blue and purple of the appearance, top-leading
// to bottom-trailing.
kit::Fill familyGradient(bool dark)
{
    const QColor cyan = dark ? kit::rgb(100, 210, 255) : kit::rgb(50, 173, 230);
    const QColor blue = dark ? kit::rgb(10, 132, 255) : kit::rgb(0, 122, 255);
    const QColor purple = dark ? kit::rgb(191, 90, 242) : kit::rgb(175, 82, 222);
    return kit::Fill::linear({{0.0, cyan}, {0.5, blue}, {1.0, purple}}, kit::UnitPoint{0, 0}, kit::UnitPoint{1, 1});
}

} // namespace

kit::View FamilySharingSection::view(const PageScope &s) const
{
    const QString notice = hasInAppPurchases
        ? strings.text(QStringLiteral("Einige In-App-Käufe und Abonnements können möglicherweise mit deiner Familie "
                                      "geteilt werden, wenn die Familienfreigabe aktiviert ist."),
                       QStringLiteral("Some in-app purchases and subscriptions may be shareable with your family when "
                                      "Family Sharing is enabled."))
        : strings.text(QStringLiteral("Ist die Familienfreigabe aktiviert, können bis zu sechs Familienmitglieder diese "
                                      "App verwenden."),
                       QStringLiteral("Up to six family members can use this app with Family Sharing enabled."));
    const bool dark = s.colors.primaryText == QColor(Qt::white);
    const kit::View body =
        kit::hstack(kit::VAlign::Top, 14,
                    {kit::symbol(QStringLiteral("person.3.fill"))
                         .font(kit::Font::system(s.pointSize(IOSTextStyle::largeTitle) / 34 * 26))
                         .foreground(familyGradient(dark))
                         .tag(QStringLiteral("familySharing.symbol"))
                         .frame(symbolWidth, symbolHeight),
                     kit::vstack(kit::HAlign::Leading, 4,
                                 {kit::text(strings.text(QStringLiteral("Familienfreigabe"), QStringLiteral("Family Sharing")))
                                      .font(s.font(IOSTextStyle::body))
                                      .foreground(s.colors.primaryText),
                                  kit::text(notice)
                                      .font(s.font(IOSTextStyle::subheadline))
                                      .foreground(s.colors.secondaryText)
                                      .fixedSize(kit::Axis::Vertical)
                                      .tag(QStringLiteral("familySharing.notice"))})});
    return kit::vstack(kit::HAlign::Leading, 0,
                       {SectionTitle{strings.text(QStringLiteral("Unterstützt"), QStringLiteral("Supports"))}
                            .view(s)
                            .tag(QStringLiteral("familySharing.title")),
                        s.inMargins(body, 13)});
}
