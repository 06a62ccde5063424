// Family Sharing and the developer's other apps.
#include "mac/MacPageContent.h"

#include "page/FamilySharingSection.h"
#include "page/IOSTextSize.h"
#include "page/OtherAppRow.h"
#include "page/PageEnvironment.h"
#include "page/WidgetStyle.h"

// The heading gets neither link text nor sub-page, so it is a plain title. In-app purchases change
// only the wording of the notice, not whether the section appears.
kit::View MacPageContent::supports(const Scope &s) const
{
    const QString notice = FamilySharingSection::notice(data.strings(), data.hasInAppPurchases());
    const double half = halfWidth(pageWidth());
    // The text column is the half width less 62, which is the 46-point symbol frame plus the
    // 16-point gap: a half of 400 leaves 338.
    return kit::vstack(
        kit::HAlign::Leading, 0,
        {section(s, text(QStringLiteral("Unterstützt"), QStringLiteral("Supports")), std::nullopt, std::nullopt),
         kit::hstack(kit::VAlign::Top, 16,
                     {kit::symbol(QStringLiteral("person.3.fill"))
                          .font(kit::Font::system(26))
                          .foreground(WidgetStyle::familySharingGradient(s.p.scheme))
                          .frame(46, std::nullopt)
                          .tag(QStringLiteral("mac.supports.symbol")),
                      kit::vstack(kit::HAlign::Leading, 4,
                                  {kit::text(text(QStringLiteral("Familienfreigabe"), QStringLiteral("Family Sharing")))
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

// The heading links to the developer sub-page, and the rows go into a grid with columns half the
// page wide.
kit::View MacPageContent::moreBy(const Scope &s) const
{
    const QList<RelatedItem> apps = data.otherApps();
    // Both row helpers work from this total. moreByCount must not return more than it, because the
    // loop indexes apps without a check of its own.
    const int n = int(apps.size());
    std::vector<kit::View> rows;
    // The position serves as the id, so an app listed twice still gives two distinct rows.
    for (int p = 0; p < moreByCount(n); ++p)
        rows.push_back(OtherAppRow{apps[p], data.strings(), moreByLast(p, n)}.view().tag(QStringLiteral("mac.moreBy.row")).id(
            QString::number(p)));
    // Without an artist name the heading is just the words before it.
    const QString developer = data.product().attributes.artistName.value_or(QString());
    // The small iOS text size wraps the grid alone; the heading is built outside it and keeps the
    // Mac page's own size.
    return kit::vstack(kit::HAlign::Leading, 0,
                       {section(s, text(QStringLiteral("Mehr von "), QStringLiteral("More by ")) + developer,
                                text(QStringLiteral("Alle anzeigen"), QStringLiteral("See All")), Subpage::developer),
                        PageEnvironment::withIOSTextSize(grid(std::move(rows), halfWidth(pageWidth()), 0),
                                                         IOSTextSize(IOSTextSize::small))
                            .padding(kit::Edge::Top, 10)});
}
