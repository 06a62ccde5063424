// What's New of the latest version and the description, each clamped to a
// few lines beside a caption at the trailing edge.
#include "ipad/PadSections.h"

#include "page/ClampedText.h"

#include <QCoreApplication>

namespace {

constexpr double captionGap = 16;
constexpr double labelMinimumScale = 0.5;

kit::View clamped(const PadScope &s, const QString &text, int lines)
{
    return ClampedText{text, lines, s.text(QStringLiteral("Mehr"), QStringLiteral("more")),
                       s.P(IOSTextStyle::subheadline), s.measures.textWidth}
        .view()
        .frame(s.measures.textWidth, std::nullopt, kit::Alignment::leading());
}

} // namespace

namespace PadSections {

kit::View whatsNew(const PadScope &s, const VersionInfo &version)
{
    std::vector<kit::View> caption;
    if (const std::optional<QDateTime> date = version.date())
        caption.push_back(kit::text(s.data.strings().relative(*date)).tag(QStringLiteral("ipad.whatsNew.date")));
    caption.push_back(kit::text(
        QCoreApplication::translate("IPadPageContent", "Version %1").arg(version.versionDisplay.value_or(QString()))));

    return kit::vstack(kit::HAlign::Leading, 0,
                       {s.title(s.text(QStringLiteral("Neue Funktionen"), QStringLiteral("What\u2019s New")),
                                Subpage::versionHistory)
                            .tag(QStringLiteral("ipad.whatsNew.title")),
                        kit::hstack(kit::VAlign::Top, 0,
                                    {clamped(s, version.releaseNotes.value_or(QString()), 2).tag(QStringLiteral("ipad.whatsNew.notes")),
                                     kit::spacer(captionGap),
                                     kit::vstack(kit::HAlign::Trailing, 3, std::move(caption))
                                         .font(s.font(IOSTextStyle::subheadline))
                                         .foreground(s.colors.secondaryText)
                                         .tag(QStringLiteral("ipad.whatsNew.caption"))})
                            .padding(kit::Edge::Top, 12)});
}

kit::View description(const PadScope &s)
{
    std::vector<kit::View> row;
    if (const std::optional<QString> text = s.data.description())
        row.push_back(clamped(s, *text, 3).tag(QStringLiteral("ipad.description.text")));
    row.push_back(kit::spacer(captionGap));

    kit::View developer =
        kit::vstack(kit::HAlign::Trailing, 2,
                    {kit::text(s.data.product().attributes.artistName.value_or(QString()))
                         .foreground(s.colors.linkBlue)
                         .lineLimit(1),
                     // One word: it shrinks in a narrow column rather than break.
                     kit::text(s.text(QStringLiteral("Entwicklungsteam"), QStringLiteral("Developer")))
                         .foreground(s.colors.secondaryText)
                         .lineLimit(1)
                         .minimumScaleFactor(labelMinimumScale)})
            .font(s.font(IOSTextStyle::subheadline))
            .padding(kit::Edge::Top, 18);
    if (s.openSubpage) {
        const auto open = s.openSubpage;
        developer = developer.contentShape(kit::Shape::rectangle())
                        .onTap([open] { open(Subpage::developer); })
                        .pointingHand(true);
    }
    row.push_back(developer.tag(QStringLiteral("ipad.developer")));
    return kit::hstack(kit::VAlign::Top, 0, std::move(row));
}

} // namespace PadSections
