// Accessibility: the notice that the developer has declared nothing yet.
#include "page/PageContent.h"

// Takes nothing from the product but the language: the same notice appears for every app.
kit::View PageContent::accessibility(const Scope &s) const
{
    // Two runs form one text, so the link words flow on directly after the sentence and wrap with
    // it. The first run therefore ends in a space. Fixing the vertical size keeps the notice at
    // its full height instead of letting it be cut. The link words are only coloured; no tap is
    // attached here.
    const kit::View notice =
        kit::text({kit::TextRun{text(QStringLiteral("Der Entwickler hat noch nicht angegeben, welche Bedienungshilfen "
                                                    "diese App unterstützt. "),
                                     QStringLiteral("The developer has not yet indicated which accessibility features "
                                                    "this app supports. ")),
                                std::nullopt, s.colors.secondaryText},
                   kit::TextRun{text(QStringLiteral("Weitere Infos"), QStringLiteral("Learn More")), std::nullopt,
                                s.colors.linkBlue}})
            .font(s.font(IOSTextStyle::subheadline))
            .fixedSize(kit::Axis::Vertical)
            .tag(QStringLiteral("accessibility.notice"));
    // The title row brings its own side margins, so only the notice is padded to match.
    return kit::vstack(kit::HAlign::Leading, 0,
                       {sectionTitle(s, text(QStringLiteral("Bedienungshilfen"), QStringLiteral("Accessibility")), false, {})
                            .tag(QStringLiteral("accessibility.title")),
                        notice.padding(kit::Edge::Horizontal, metrics.margin()).padding(kit::Edge::Top, 10)});
}
