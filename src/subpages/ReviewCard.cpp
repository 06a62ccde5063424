/*
 * Draws one review as a card and turns its time stamps into relative dates. view() collects the
 * parts from top to bottom: title and date, stars and user, then the text and the developer's
 * answer where they exist. Both dates go through dateText(), which keeps its results in one static
 * memo shared by the cards. The caller must supply textWidth as the width left inside the card's
 * padding, because the folded texts are laid out with it.
 */
#include "subpages/ReviewCard.h"

#include "catalog/InternetDateTime.h"
#include "page/ClampedText.h"
#include "page/PageEnvironment.h"
#include "page/Stars.h"
#include "page/WidgetStyle.h"

#include <QHash>

namespace {

// The system orange of the pages, the same in both appearances.
QColor starColour()
{
    return kit::rgb(255, 149, 0);
}

} // namespace

std::optional<QString> ReviewCard::dateText(const std::optional<QString> &text, const StoreStrings &strings)
{
    if (!text)
        return std::nullopt;
    // Every scroll step draws every card again, and the relative form costs a
    // calendar computation; within one minute the answer cannot change. Main
    // thread only, like every view; the memo is dropped whole when the minute
    // turns or it holds more than a few pages' worth.
    struct Memo {
        // No current minute is negative, so the first call finds a mismatch and sets the real one.
        qint64 minute = -1;
        QHash<QString, std::optional<QString>> texts;
    };
    static Memo memo;
    // Whole minutes by integer division: second 119 gives 1 and second 120 gives 2, which is when
    // the memo is dropped.
    const qint64 minute = StoreStrings::now().toSecsSinceEpoch() / 60;
    // The size is tested before the insertion below, so the memo can reach 1001 entries before the
    // next call empties it.
    if (memo.minute != minute || memo.texts.size() > 1000) {
        memo.minute = minute;
        memo.texts.clear();
    }
    // The language is part of the key because the same time stamp reads differently in German and
    // English.
    const QString key = (strings.german() ? QStringLiteral("de ") : QStringLiteral("en ")) + *text;
    const auto known = memo.texts.constFind(key);
    // A stored empty result is returned as well, so a text that did not parse is not parsed again
    // within the minute.
    if (known != memo.texts.constEnd())
        return *known;
    std::optional<QString> shown;
    if (const std::optional<QDateTime> date = parseInternetDateTime(*text))
        shown = strings.relative(*date);
    memo.texts.insert(key, shown);
    return shown;
}

kit::View ReviewCard::view() const
{
    const ReviewCard self = *this;
    return kit::component(QStringLiteral("ReviewCard"), [self](kit::Context &context) {
        const IOSPalette palette = WidgetStyle::palette(context.env());
        const IOSTextSize t = PageEnvironment::iosTextSize(context.env());
        // A review without attributes is drawn as if each field were missing: empty title and user
        // name, a rating of 0, no dates and no text.
        const Review::Attributes a = self.review.attributes.value_or(Review::Attributes{});
        const StoreStrings &s = self.strings;
        const QString more = s.text(QStringLiteral("Mehr"), QStringLiteral("more"));
        const double bodySize = t.pointSize(IOSTextStyle::subheadline);
        // Captures by reference, which holds because the labels are built during this run and the
        // lambda is not stored.
        const auto dateLabel = [&](const std::optional<QString> &text, const QString &tag) {
            const std::optional<QString> date = dateText(text, s);
            // The text is built before when() looks at the condition, so a missing date needs
            // value_or() here rather than a plain dereference.
            return kit::when(date.has_value(), kit::text(date.value_or(QString()))
                                                   .font(t.font(IOSTextStyle::subheadline))
                                                   .foreground(palette.secondaryText)
                                                   .fixedSize()
                                                   .tag(tag));
        };

        std::vector<kit::View> parts{
            kit::hstack(kit::VAlign::FirstTextBaseline, std::nullopt,
                        {kit::text(a.title.value_or(QString()))
                             .font(t.font(IOSTextStyle::headline))
                             .lineLimit(2)
                             .tag(QStringLiteral("review.title")),
                         kit::spacer(8), dateLabel(a.date, QStringLiteral("review.date"))}),
            kit::hstack(
                kit::VAlign::FirstTextBaseline, std::nullopt,
                {Stars{double(a.rating.value_or(0)), t.pointSize(IOSTextStyle::footnote), starColour()}.view().fixedSize().tag(
                     QStringLiteral("review.stars")),
                 kit::spacer(8),
                 kit::text(a.userName.value_or(QString()))
                     .font(t.font(IOSTextStyle::subheadline))
                     .foreground(palette.secondaryText)
                     .lineLimit(1)
                     .tag(QStringLiteral("review.user"))}),
        };
        if (a.review)
            parts.push_back(
                ClampedText{*a.review, reviewLines, more, bodySize, self.textWidth}.view().tag(QStringLiteral("review.text")));
        // An answer without a body is left out altogether, even when it has a date.
        if (a.developerResponse && a.developerResponse->body) {
            const Review::Response &response = *a.developerResponse;
            const kit::View header =
                kit::hstack(kit::VAlign::Center, std::nullopt,
                            {kit::text(s.text(QStringLiteral("Antwort des Entwicklers"), QStringLiteral("Developer Response")))
                                 .font(t.font(IOSTextStyle::subheadline, kit::Weight::Semibold))
                                 .tag(QStringLiteral("review.responseTitle")),
                             kit::spacer(), dateLabel(response.modified, QStringLiteral("review.responseDate"))});
            parts.push_back(
                kit::vstack(kit::HAlign::Leading, 4,
                            {header, ClampedText{*response.body, responseLines, more, bodySize, self.textWidth}.view().tag(
                                         QStringLiteral("review.responseText"))})
                    .padding(kit::Edge::Top, 4)
                    .tag(QStringLiteral("review.response")));
        }
        // One colour serves twice: it paints the card, and as textBackground it tells the views
        // inside what they are drawn on.
        const QColor fill = palette.cardFill;
        // Every part takes its ideal height, as in any column that scrolls;
        // saying so lets the layout ask each part once instead of once per
        // height the stack tries.
        for (kit::View &part : parts)
            part = part.fixedSize(kit::Axis::Vertical);
        return kit::vstack(kit::HAlign::Leading, spacing, std::move(parts))
            .fixedSize(kit::Axis::Vertical)
            .padding(padding)
            .frame(kit::FlexFrame{.maxWidth = kit::infinity, .alignment = kit::Alignment::leading()})
            .background(kit::fill(kit::Shape::roundedRectangle(radius, kit::CornerStyle::Continuous), fill))
            .environment([fill](kit::Environment &env) { env.textBackground = fill; });
    });
}
