/*
 * Turns the page data's information rows, followed by its link rows, into one gapless column under
 * the section title. The rows bring their own hairlines, so the column adds none.
 */
#include "iphone/InformationSection.h"

#include "iphone/InformationLinkRow.h"
#include "iphone/InformationRow.h"
#include "page/SectionTitle.h"

kit::View InformationSection::view(const PageScope &s) const
{
    std::vector<kit::View> list;
    // The id prefixes keep an information row and a link row with the same title apart within the
    // one list.
    for (const InformationRows::InfoRow &row : rows.infoRows())
        list.push_back(InformationRow{row, room}.view(s).id(QStringLiteral("info:") + row.title));
    for (const InformationRows::LinkRow &row : rows.linkRows())
        list.push_back(InformationLinkRow{row}.view(s).id(QStringLiteral("link:") + row.title));
    return kit::vstack(
        kit::HAlign::Leading, 0,
        {SectionTitle{rows.data.strings().text(QStringLiteral("Informationen"), QStringLiteral("Information"))}.view(s).tag(
             QStringLiteral("information.title")),
         s.inMargins(kit::vstack(kit::HAlign::Leading, 0, std::move(list)), 2)});
}
