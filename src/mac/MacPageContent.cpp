#include "mac/MacPageContent.h"

#include "catalog/WebAddress.h"
#include "kit/Animation.h"
#include "mac/MacAppIcon.h"
#include "page/PageEnvironment.h"
#include "page/SectionColumn.h"
#include "page/WidgetStyle.h"

#include <QCoro/QCoroTask>

namespace {

using Item = MacPageContent::Item;

constexpr double sidePadding = 40;
constexpr double columnGap = 20;
constexpr double headerIcon = 114;
constexpr double closingSpace = 50;

using CardsSlot = std::shared_ptr<MacReviewCards>;

QString tagOf(Item item)
{
    switch (item) {
    case Item::header: return QStringLiteral("mac.header");
    case Item::separator: return QStringLiteral("mac.headerSeparator");
    case Item::infoRow: return QStringLiteral("mac.infoRow");
    case Item::screenshots: return QStringLiteral("mac.screenshots");
    case Item::deviceRow: return QStringLiteral("mac.deviceRow");
    case Item::description: return QStringLiteral("mac.description");
    case Item::ratings: return QStringLiteral("mac.ratings");
    case Item::whatsNew: return QStringLiteral("mac.whatsNew");
    case Item::privacy: return QStringLiteral("mac.privacy");
    case Item::accessibility: return QStringLiteral("mac.accessibility");
    case Item::information: return QStringLiteral("mac.information");
    case Item::supports: return QStringLiteral("mac.supports");
    case Item::moreBy: return QStringLiteral("mac.moreBy");
    case Item::closingSpace: return QStringLiteral("mac.closingSpace");
    }
    return {};
}

// Fire and forget: the frame lives until the request ends. The answer is
// dropped when the column is gone (the weak pointer), when the kit
// cancelled the task, or when the column shows another key by then.
QCoro::Task<> loadReviews(MacReviewCards::Key key, kit::CancelToken token, std::weak_ptr<MacReviewCards> weak,
                          kit::State<CardsSlot> state)
{
    RequestAbort abort;
    if (const CardsSlot cards = weak.lock())
        abort = cards->requests();
    const StoreResult<StoreAPI::ReviewBatch> answer = co_await StoreAPI::reviews(key.app, key.storefront, key.language, 0, abort);
    const CardsSlot cards = weak.lock();
    if (!cards)
        co_return;
    if (cards->accept(key, token.isCancelled(), answer))
        state.set(cards);
}

} // namespace

QList<Item> MacPageContent::items(const PageData &data)
{
    QList<Item> out{Item::header,   Item::separator,   Item::infoRow, Item::screenshots,
                    Item::deviceRow, Item::description, Item::ratings};
    if (const PlatformAttributes *platform = data.platform();
        platform && platform->versionHistory && !platform->versionHistory->isEmpty())
        out.append(Item::whatsNew);
    out.append({Item::privacy, Item::accessibility, Item::information});
    if (data.product().attributes.familyShareEnabledDate)
        out.append(Item::supports);
    if (!data.otherApps().isEmpty())
        out.append(Item::moreBy);
    out.append(Item::closingSpace);
    return out;
}

double MacPageContent::topPadding(Item item)
{
    switch (item) {
    case Item::separator: return 16;
    case Item::infoRow: return 14;
    case Item::screenshots: return 48;
    case Item::deviceRow: return 26;
    case Item::description: return 44;
    default: return 0; // the sections bring their own space in their header
    }
}

double MacPageContent::contentWidth(double pageWidth)
{
    return WidgetStyle::sane(pageWidth - 2 * sidePadding);
}

double MacPageContent::halfWidth(double pageWidth)
{
    return WidgetStyle::sane((pageWidth - 2 * sidePadding - columnGap) / 2);
}

kit::View MacPageContent::body() const
{
    const MacPageContent self = *this;
    return kit::component(QStringLiteral("MacPageContent"), [self](kit::Context &ctx) {
        const kit::Environment &env = ctx.env();
        Scope s;
        s.p = MacPalette::of(env);
        s.attach(ctx);

        kit::State<CardsSlot> cards = ctx.state<CardsSlot>(QStringLiteral("reviews"), std::make_shared<MacReviewCards>());
        const Product &product = self.data.product();
        const MacReviewCards::Key key = MacReviewCards::keyOf(product);
        s.reviews = cards.get()->shown(key);
        const bool still = PageEnvironment::staticRendering(env);
        const bool wanted = MacReviewCards::wantsReviews(product);
        const std::weak_ptr<MacReviewCards> weak = cards.get();

        const SectionColumn<Item> column{
            .sections = items(self.data),
            .spaceAbove = topPadding,
            .tagOf = tagOf,
            .build = [&self, &s](Item which) { return self.item(s, which); },
            .around = [still, wanted, key, weak, cards](Item which, kit::View entry) {
                if (which != Item::ratings)
                    return entry;
                // Still renders show no review cards and ask for none.
                return entry.task(QVariant(key.text()), [still, wanted, key, weak, cards](kit::CancelToken token) {
                    const CardsSlot slot = weak.lock();
                    if (still || !slot || !slot->begin(key) || !wanted)
                        return;
                    loadReviews(key, token, weak, cards);
                });
            },
        };
        std::vector<kit::View> children = column.entries();
        const QColor background = s.p.background();
        const QColor tint = s.p.tint();
        return kit::vstack(kit::HAlign::Leading, 0, std::move(children))
            .padding(kit::Edge::Horizontal, sidePadding)
            .frame(WidgetStyle::sane(self.pageWidth()), std::nullopt, kit::Alignment::leading())
            .foreground(s.p.text())
            .environment([background, tint](kit::Environment &e) {
                e.textBackground = background;
                e.textTint = tint;
            })
            .tag(QStringLiteral("mac.content"));
    });
}

kit::View MacPageContent::item(const Scope &s, Item which) const
{
    switch (which) {
    case Item::header: return header(s);
    case Item::separator: return separator(s);
    case Item::infoRow: return infoRow(s);
    case Item::screenshots: return screenshots(s);
    case Item::deviceRow: return deviceRow(s);
    case Item::description: return description(s);
    case Item::ratings: return ratings(s);
    case Item::whatsNew: return whatsNew(s);
    case Item::privacy: return privacy(s);
    case Item::accessibility: return accessibility(s);
    case Item::information: return information(s);
    case Item::supports: return supports(s);
    case Item::moreBy: return moreBy(s);
    case Item::closingSpace: return kit::color(kit::Fill()).frame(std::nullopt, closingSpace);
    }
    return kit::empty();
}

kit::View MacPageContent::header(const Scope &s) const
{
    const PlatformAttributes *platform = data.platform();
    const auto &attributes = data.product().attributes;
    const QString subtitle = platform && platform->subtitle ? *platform->subtitle
                                                            : attributes.genreDisplayName.value_or(QString());
    const kit::View price = kit::text(data.buttonTitle())
                                .font(kit::Font::system(15, kit::Weight::Semibold))
                                .foreground(QColor(Qt::white))
                                .padding(kit::Edge::Horizontal, 14)
                                .frame(kit::FlexFrame{.minWidth = 86, .minHeight = 28})
                                .background(kit::fill(kit::Shape::capsule(kit::CornerStyle::Continuous), s.p.tint()))
                                .tag(QStringLiteral("mac.header.price"));
    const kit::View titleBlock =
        kit::vstack(kit::HAlign::Leading, 4,
                    {kit::text(attributes.name)
                         .font(kit::Font::system(26, kit::Weight::Bold))
                         .lineLimit(2)
                         .foreground(s.p.text())
                         .tag(QStringLiteral("mac.header.name")),
                     kit::text(subtitle)
                         .font(kit::Font::system(15))
                         .lineLimit(1)
                         .foreground(s.p.secondary())
                         .tag(QStringLiteral("mac.header.subtitle")),
                     kit::spacer(10), price})
            .frame(std::nullopt, headerIcon, kit::Alignment::topLeading())
            .padding(kit::Edge::Top, 2)
            .tag(QStringLiteral("mac.header.titleBlock"));
    const bool isMac = data.choice().platformKey == QStringLiteral("osx");
    return kit::hstack(kit::VAlign::Top, 32,
                       {MacAppIcon{platform ? platform->artwork : std::nullopt, headerIcon, isMac}.view().tag(
                            QStringLiteral("mac.header.icon")),
                        titleBlock, kit::spacer(0)});
}

kit::View MacPageContent::separator(const Scope &s) const
{
    return kit::color(s.p.separator()).frame(std::nullopt, 1).tag(QStringLiteral("mac.separator"));
}

kit::View MacPageContent::section(const Scope &s, const QString &title, const std::optional<QString> &link,
                                  std::optional<Subpage> opens) const
{
    std::vector<kit::View> row{
        kit::text(title).font(kit::Font::system(22, kit::Weight::Semibold)).foreground(s.p.text()).tag(
            QStringLiteral("mac.section.title")),
        kit::spacer(),
    };
    if (link) {
        kit::View label = kit::text(*link).font(kit::Font::system(15)).foreground(s.p.tint());
        const bool live = opens && openSubpage;
        if (live) {
            const auto open = openSubpage;
            const Subpage page = *opens;
            label = label.contentShape(kit::Shape::rectangle()).onTap([open, page] { open(page); });
        }
        row.push_back(label.pointingHand(live).tag(QStringLiteral("mac.section.link")));
    }
    return kit::vstack(kit::HAlign::Leading, 0,
                       {separator(s).padding(kit::Edge::Top, 36),
                        kit::hstack(kit::VAlign::FirstTextBaseline, std::nullopt, std::move(row)).padding(kit::Edge::Top, 22)});
}

kit::View MacPageContent::grid(std::vector<kit::View> cells, double columnWidth, double rowSpacing)
{
    std::vector<kit::View> rows;
    for (size_t i = 0; i < cells.size(); i += 2) {
        std::vector<kit::View> row{cells[i].frame(columnWidth, std::nullopt)};
        row.push_back(i + 1 < cells.size() ? cells[i + 1].frame(columnWidth, std::nullopt)
                                           : kit::color(kit::Fill()).frame(columnWidth, 0));
        rows.push_back(kit::hstack(kit::VAlign::Center, columnGap, std::move(row)).id(QString::number(i / 2)));
    }
    return kit::vstack(kit::HAlign::Leading, rowSpacing, std::move(rows));
}

kit::View MacPageContent::openingLink(kit::View label, const std::function<void(const QUrl &)> &openUrl, const QUrl &url)
{
    // Only web addresses leave the page, whoever built the link.
    const bool web = webAddress(url.toString(QUrl::FullyEncoded)).has_value();
    const auto open = openUrl;
    return label.contentShape(kit::Shape::rectangle())
        .onTap([open, url, web] {
            if (open && web)
                open(url);
        })
        .pointingHand(web)
        .help(url.toString());
}
