/*
 * Passes the text and its line limit to ClampedText with a localized link word, then frames the
 * result so that short text takes the full text width too.
 */
#include "ipad/PadClampedText.h"

#include "page/ClampedText.h"

kit::View PadClampedText::view(const PadScope &s) const
{
    return ClampedText{text, lines, s.text(QStringLiteral("Mehr"), QStringLiteral("more")), s.P(IOSTextStyle::subheadline),
                       s.measures.textWidth}
        .view()
        .frame(s.measures.textWidth, std::nullopt, kit::Alignment::leading());
}
