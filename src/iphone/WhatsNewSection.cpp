/*
 * Builds a leading-aligned column: the title that opens the history, a row with version and date,
 * and the release notes if there are any. The column adds no spacing of its own.
 */
#include "iphone/WhatsNewSection.h"

#include "page/ClampedText.h"
#include "page/SectionTitle.h"
#include "page/WidgetStyle.h"

#include <QCoreApplication>

kit::View WhatsNewSection::view(const PageScope &s) const
{
    std::vector<kit::View> row{
        kit::text(QCoreApplication::translate("PageContent", "Version %1").arg(version.versionDisplay.value_or(QString()))),
        kit::spacer(),
    };
    // The spacer stays in the row without a date too, so the version text keeps to the leading
    // side.
    if (const std::optional<QDateTime> date = version.date())
        row.push_back(kit::text(strings.relative(*date)).tag(QStringLiteral("whatsNew.date")));

    std::vector<kit::View> items{
        SectionTitle{strings.text(QStringLiteral("Neue Funktionen"), QStringLiteral("What\u2019s New")), true, openHistory}
            .view(s)
            .tag(QStringLiteral("whatsNew.title")),
        s.inMargins(kit::hstack(kit::VAlign::Center, std::nullopt, std::move(row))
                        .font(s.font(IOSTextStyle::subheadline))
                        .foreground(s.colors.secondaryText),
                    12),
    };
    // Without notes the column ends after the version row. With a width of 440 and a margin of 20
    // the text gets 440 - 2 * 20 = 400.
    if (version.releaseNotes)
        items.push_back(
            s.inMargins(ClampedText{*version.releaseNotes, 3, strings.text(QStringLiteral("Mehr"), QStringLiteral("more")),
                                    s.pointSize(IOSTextStyle::subheadline), WidgetStyle::sane(width - 2 * s.margin)}
                            .view()
                            .tag(QStringLiteral("whatsNew.notes")),
                        8));
    return kit::vstack(kit::HAlign::Leading, 0, std::move(items));
}
