/*
 * Lays out the section as a heading that links to the version history, with the release notes on
 * the left and a right-aligned column of facts beside them. A missing version ends the method
 * early with an empty view. A version without a date or without notes still gets its section, with
 * that part left out or blank.
 */
#include "mac/MacWhatsNewSection.h"

#include "page/ClampedText.h"
#include "page/WidgetStyle.h"

#include <QCoreApplication>

kit::View MacWhatsNewSection::view(const MacScope &s) const
{
    const std::optional<VersionInfo> latest = s.data.latestVersion();
    if (!latest)
        return kit::empty();
    // Of the page width, 300 points stay free for the gap and the facts: a page of 900 gives the
    // notes 600. The same value goes to the truncation test and to the frame; if they differed,
    // the more-label could appear or vanish wrongly.
    const double textWidth = WidgetStyle::sane(s.pageWidth() - 300);
    std::vector<kit::View> facts;
    // The date goes in first, so it stands above the version line.
    if (const std::optional<QDateTime> date = latest->date())
        facts.push_back(kit::text(s.data.strings().relative(*date)).tag(QStringLiteral("mac.whatsNew.date")));
    // The version line follows the program's own language, like its texts.
    facts.push_back(
        kit::text(QCoreApplication::translate("MacPageContent", "Version %1").arg(latest->versionDisplay.value_or(QString())))
            .tag(QStringLiteral("mac.whatsNew.version")));
    return kit::vstack(
        kit::HAlign::Leading, 0,
        {s.title(s.text(QStringLiteral("Neue Funktionen"), QStringLiteral("What’s New")),
                 s.text(QStringLiteral("Versionsverlauf"), QStringLiteral("Version History")), Subpage::versionHistory),
         kit::hstack(
             kit::VAlign::Top, 0,
             {ClampedText{latest->releaseNotes.value_or(QString()), 2, s.text(QStringLiteral("Mehr"), QStringLiteral("more")), 13,
                          textWidth}
                  .view()
                  .frame(textWidth, std::nullopt, kit::Alignment::leading())
                  .tag(QStringLiteral("mac.whatsNew.notes")),
              // The least gap of 40 keeps the facts clear of the notes.
              kit::spacer(40),
              kit::vstack(kit::HAlign::Trailing, 4, std::move(facts)).font(kit::Font::system(13)).foreground(s.p.secondary())})
             .padding(kit::Edge::Top, 14)});
}
