/*
 * Assembles the page's column from its sections and loads the reviews for the ratings section.
 * items() decides which sections appear and in what order; body() builds one scope per evaluation,
 * and a section column turns each item into a view by way of itemView(), topPadding() and tagOf().
 * The loaded reviews live in a shared object held in the component's state. A task on the ratings
 * item starts loadReviews(), which sets that state when an answer is accepted, and each evaluation
 * reads the reviews from it.
 */
#include "mac/MacPageContent.h"

#include "mac/MacAccessibilitySection.h"
#include "mac/MacDescriptionSection.h"
#include "mac/MacDeviceRow.h"
#include "mac/MacFamilySharingSection.h"
#include "mac/MacHeaderSection.h"
#include "mac/MacInfoRow.h"
#include "mac/MacInformationSection.h"
#include "mac/MacMeasures.h"
#include "mac/MacMoreBySection.h"
#include "mac/MacPrivacySection.h"
#include "mac/MacRatingsSection.h"
#include "mac/MacReviewCards.h"
#include "mac/MacScreenshotStrip.h"
#include "mac/MacWhatsNewSection.h"
#include "page/PageEnvironment.h"
#include "page/SectionColumn.h"
#include "page/WidgetStyle.h"

#include <QCoro/QCoroTask>

namespace {

using Item = MacPageContent::Item;

constexpr double closingSpace = 50;

using CardsSlot = std::shared_ptr<MacReviewCards>;

// A new Item needs a case here and in itemView(). With no default, compilers can warn of a
// forgotten one; otherwise it gets an empty tag and an empty view.
QString tagOf(Item item)
{
    switch (item) {
    case Item::header:
        return QStringLiteral("mac.header");
    case Item::separator:
        return QStringLiteral("mac.headerSeparator");
    case Item::infoRow:
        return QStringLiteral("mac.infoRow");
    case Item::screenshots:
        return QStringLiteral("mac.screenshots");
    case Item::deviceRow:
        return QStringLiteral("mac.deviceRow");
    case Item::description:
        return QStringLiteral("mac.description");
    case Item::ratings:
        return QStringLiteral("mac.ratings");
    case Item::whatsNew:
        return QStringLiteral("mac.whatsNew");
    case Item::privacy:
        return QStringLiteral("mac.privacy");
    case Item::accessibility:
        return QStringLiteral("mac.accessibility");
    case Item::information:
        return QStringLiteral("mac.information");
    case Item::supports:
        return QStringLiteral("mac.supports");
    case Item::moreBy:
        return QStringLiteral("mac.moreBy");
    case Item::closingSpace:
        return QStringLiteral("mac.closingSpace");
    }
    return {};
}

kit::View itemView(const MacScope &s, Item which)
{
    switch (which) {
    case Item::header:
        return MacHeaderSection{}.view(s);
    case Item::separator:
        return s.separator();
    case Item::infoRow:
        return MacInfoRow{}.view(s);
    case Item::screenshots:
        return MacScreenshotStrip{}.view(s);
    case Item::deviceRow:
        return MacDeviceRow{}.view(s);
    case Item::description:
        return MacDescriptionSection{}.view(s);
    case Item::ratings:
        return MacRatingsSection{}.view(s);
    case Item::whatsNew:
        return MacWhatsNewSection{}.view(s);
    case Item::privacy:
        return MacPrivacySection{}.view(s);
    case Item::accessibility:
        return MacAccessibilitySection{}.view(s);
    case Item::information:
        return MacInformationSection{}.view(s);
    case Item::supports:
        return MacFamilySharingSection{}.view(s);
    case Item::moreBy:
        return MacMoreBySection{}.view(s);
    case Item::closingSpace:
        return kit::color(kit::Fill()).frame(std::nullopt, closingSpace);
    }
    return kit::empty();
}

// Fire and forget: the frame lives until the request ends. The answer is
// dropped when the column is gone (the weak pointer), when the kit
// cancelled the task, or when the column shows another key by then.
QCoro::Task<> loadReviews(MacReviewCards::Key key, kit::CancelToken token, std::weak_ptr<MacReviewCards> weak,
                          kit::State<CardsSlot> state)
{
    // The strong pointer ends with this if, so it does not keep the cards alive during the wait
    // for the answer.
    RequestAbort abort;
    if (const CardsSlot cards = weak.lock())
        abort = cards->requests();
    const StoreResult<StoreAPI::ReviewBatch> answer = co_await StoreAPI::reviews(key.app, key.storefront, key.language, 0, abort);
    // The pointer has to be taken anew, as the cards may have gone during the wait.
    const CardsSlot cards = weak.lock();
    if (!cards)
        co_return;
    if (cards->accept(key, token.isCancelled(), answer))
        state.set(cards);
}

} // namespace

QList<Item> MacPageContent::items(const PageData &data)
{
    // These seven stand in every list, whether or not the data has something for them.
    QList<Item> out{Item::header,    Item::separator,   Item::infoRow, Item::screenshots,
                    Item::deviceRow, Item::description, Item::ratings};
    if (const PlatformAttributes *platform = data.platform();
        platform && platform->versionHistory && !platform->versionHistory->isEmpty())
        out.append(Item::whatsNew);
    out.append({Item::privacy, Item::accessibility, Item::information});
    // The date only has to be present; it is not compared with today.
    if (data.product().attributes.familyShareEnabledDate)
        out.append(Item::supports);
    if (!data.otherApps().isEmpty())
        out.append(Item::moreBy);
    out.append(Item::closingSpace);
    return out;
}

// The closing space gets its height from its own view, not from here.
double MacPageContent::topPadding(Item item)
{
    switch (item) {
    case Item::separator:
        return 16;
    case Item::infoRow:
        return 14;
    case Item::screenshots:
        return 48;
    case Item::deviceRow:
        return 26;
    case Item::description:
        return 44;
    default:
        return 0; // the sections bring their own space in their header
    }
}

kit::View MacPageContent::body() const
{
    // The component may run its function after body() has returned, so it holds a copy of the
    // whole value instead of this.
    const MacPageContent self = *this;
    return kit::component(QStringLiteral("MacPageContent"), [self](kit::Context &ctx) {
        const kit::Environment &env = ctx.env();
        // Palette and attachment are in place before any section is built, since the sections all
        // draw from this one scope.
        MacScope s{self.data, self.metrics, self.openGallery, self.openSubpage};
        s.p = MacPalette::of(env);
        s.attach(ctx);

        kit::State<CardsSlot> cards = ctx.state<CardsSlot>(QStringLiteral("reviews"), std::make_shared<MacReviewCards>());
        const Product &product = self.data.product();
        const MacReviewCards::Key key = MacReviewCards::keyOf(product);
        s.reviews = cards.get()->shown(key);
        const bool still = PageEnvironment::staticRendering(env);
        const bool wanted = MacReviewCards::wantsReviews(product);
        const std::weak_ptr<MacReviewCards> weak = cards.get();

        // The build function may refer to s because column lives and ends within this evaluation.
        // The task's function runs later and therefore takes its values by copy, the cards as a
        // weak pointer.
        const SectionColumn<Item> column{
            .sections = items(self.data),
            .spaceAbove = topPadding,
            .tagOf = tagOf,
            .build = [&s](Item which) { return itemView(s, which); },
            .around =
                [still, wanted, key, weak, cards](Item which, kit::View entry) {
                    if (which != Item::ratings)
                        return entry;
                    // Still renders show no review cards and ask for none.
                    return entry.task(QVariant(key.text()), [still, wanted, key, weak, cards](kit::CancelToken token) {
                        const CardsSlot slot = weak.lock();
                        // The order matters: a still render returns before begin() is called,
                        // while begin() hears of the key even if the product wants no reviews.
                        // Only when begin() agrees and reviews are wanted does a request go out.
                        if (still || !slot || !slot->begin(key) || !wanted)
                            return;
                        loadReviews(key, token, weak, cards);
                    });
                },
        };
        std::vector<kit::View> children = column.entries();
        // Taken out as plain colours because the environment function below may outlive s.
        const QColor background = s.p.background();
        const QColor tint = s.p.tint();
        // The padding lies inside the frame, so a page 1000 wide leaves 920 for the sections, the
        // same width that contentWidth() gives.
        return kit::vstack(kit::HAlign::Leading, 0, std::move(children))
            .padding(kit::Edge::Horizontal, MacMeasures::sidePadding)
            .frame(WidgetStyle::sane(self.metrics.width()), std::nullopt, kit::Alignment::leading())
            .foreground(s.p.text())
            .environment([background, tint](kit::Environment &e) {
                e.textBackground = background;
                e.textTint = tint;
            })
            .tag(QStringLiteral("mac.content"));
    });
}
