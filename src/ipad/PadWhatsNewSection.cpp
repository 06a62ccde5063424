/*
 * Lays out the newest notes of an app: a title, then the clamped notes on the left with a trailing
 * caption of date and version number on the right.
 */
#include "ipad/PadWhatsNewSection.h"

#include "ipad/PadClampedText.h"

#include <QCoreApplication>

kit::View PadWhatsNewSection::view(const PadScope &s) const
{
    std::vector<kit::View> caption;
    // Without a date the caption is just the version line, which moves up to the top.
    if (const std::optional<QDateTime> date = version.date())
        caption.push_back(kit::text(s.data.strings().relative(*date)).tag(QStringLiteral("ipad.whatsNew.date")));
    // A missing version number is replaced by empty text, so the word before it still shows.
    caption.push_back(
        kit::text(QCoreApplication::translate("IPadPageContent", "Version %1").arg(version.versionDisplay.value_or(QString()))));

    // The spacer keeps at least the caption gap between notes and caption.
    return kit::vstack(
        kit::HAlign::Leading, 0,
        {s.title(s.text(QStringLiteral("Neue Funktionen"), QStringLiteral("What\u2019s New")), Subpage::versionHistory)
             .tag(QStringLiteral("ipad.whatsNew.title")),
         kit::hstack(
             kit::VAlign::Top, 0,
             {PadClampedText{version.releaseNotes.value_or(QString()), 2}.view(s).tag(QStringLiteral("ipad.whatsNew.notes")),
              kit::spacer(PadClampedText::captionGap),
              kit::vstack(kit::HAlign::Trailing, 3, std::move(caption))
                  .font(s.font(IOSTextStyle::subheadline))
                  .foreground(s.colors.secondaryText)
                  .tag(QStringLiteral("ipad.whatsNew.caption"))})
             .padding(kit::Edge::Top, 12)});
}
