// The top of the phone page: banner or plain header, hero, What's New,
// supported devices, description and the developer row.
#include "page/PageContent.h"

#include "page/AppIconView.h"
#include "page/ClampedText.h"
#include "page/HexColor.h"
#include "page/RemoteImage.h"
#include "page/WidgetStyle.h"

#include <QCoreApplication>

namespace {

// The buy button keeps at least this size however short its caption.
constexpr double buyMinWidth = 74;
// The minimum applies to the button with its padding included. At 20 on both sides, 34 of the 74
// wide minimum is left for the caption, and a wider caption makes the button grow.
constexpr double buyMinHeight = 32;
constexpr double buyPadding = 20;

} // namespace

// Fills the space above the hero. The banner is looked up in the data, while heroTop() goes by the
// flag the metrics were made with, so the two must agree or the hero starts at the wrong height.
kit::View PageContent::header(const Scope &) const
{
    const std::optional<Artwork> banner = data.banner();
    // Without a banner an empty block takes up the height instead. On a phone with a top inset of
    // 59, heroTop() gives 59 + 3 + 44 + 12 = 118.
    if (!banner)
        return kit::color(kit::Fill()).frame(std::nullopt, WidgetStyle::sane(metrics.heroTop()));

    const PageLayout::BannerGeometry g = PageLayout::bannerGeometry(metrics, *banner);
    // The artwork's own background colour is used if it can be read, otherwise black.
    const QColor background = HexColor::color(banner->bgColor).value_or(QColor(Qt::black));
    // The colour goes in first so that the image is drawn over it. If the geometry gives no image
    // width, the colour is all the banner shows.
    std::vector<kit::View> layers{kit::color(background)};
    if (g.imageWidth) {
        // The image first gets its full width and is then put in a frame of the box's width, where
        // clipping cuts what sticks out. An image 500 wide in a box of 390 loses 110. Swapping the
        // two frames would size the image by the box instead.
        layers.push_back(RemoteImage(banner, *g.imageWidth, kit::ContentMode::Fill, QStringLiteral("jpg"))
                             .view()
                             .frame(*g.imageWidth, g.imageHeight)
                             .tag(QStringLiteral("bannerImage"))
                             .frame(g.boxWidth, g.imageHeight)
                             .clipped());
    }
    // The layers are aligned to the bottom, so when the box is taller than the image, the extra
    // height lies above the image and shows the background colour.
    const kit::View box = kit::zstack(kit::Alignment::bottom(), std::move(layers))
                              .frame(g.boxWidth, g.boxHeight)
                              .clipped()
                              .tag(QStringLiteral("banner"));
    return kit::vstack(kit::HAlign::Leading, 0,
                       {box, kit::color(kit::Fill()).frame(std::nullopt, PageLayout::BannerGeometry::gapBelow)});
}

// Puts the icon beside a column of name, subtitle and buy button. A product with nothing for the
// chosen platform still gets a hero: no artwork is passed to the icon view, the subtitle is left
// out and buttonTitle() falls back to the free caption.
kit::View PageContent::hero(const Scope &s) const
{
    const double size = PageLayout::heroIconSize(metrics);
    const PlatformAttributes *platform = data.platform();
    const std::optional<Artwork> icon = platform ? platform->artwork : std::nullopt;

    std::vector<kit::View> column{
        kit::text(data.product().attributes.name)
            .font(kit::Font::system(s.P(IOSTextStyle::title2) + 1, kit::Weight::Medium))
            .lineLimit(3)
            .fixedSize(kit::Axis::Vertical)
            .tag(QStringLiteral("heroName")),
    };
    if (platform && platform->subtitle)
        column.push_back(kit::text(*platform->subtitle)
                             .font(s.font(IOSTextStyle::subheadline))
                             .foreground(s.colors.secondaryText)
                             .lineLimit(2)
                             .tag(QStringLiteral("heroSubtitle")));
    // The column is framed to the icon's height further down, so this spacer takes up what the
    // texts leave and pushes the button towards the icon's lower edge.
    column.push_back(kit::spacer(8));
    // The order of the modifiers matters: the padding and minimum size come before the background,
    // so the capsule covers the whole button and not just the caption.
    column.push_back(kit::text(data.buttonTitle())
                         .font(s.font(IOSTextStyle::subheadline, kit::Weight::Semibold))
                         .foreground(QColor(Qt::white))
                         .padding(kit::Edge::Horizontal, buyPadding)
                         .frame(kit::FlexFrame{.minWidth = buyMinWidth, .minHeight = buyMinHeight})
                         .background(kit::fill(kit::Shape::capsule(kit::CornerStyle::Continuous), s.colors.linkBlue))
                         .tag(QStringLiteral("buyButton")));

    return kit::hstack(kit::VAlign::Top, 16,
                       {AppIconView{icon, size}.view().tag(QStringLiteral("heroIcon")),
                        kit::vstack(kit::HAlign::Leading, 0, std::move(column))
                            .frame(std::nullopt, size, kit::Alignment::topLeading())
                            .tag(QStringLiteral("heroColumn")),
                        kit::spacer()});
}

// Stacks the title, a row with version and age, and the release notes. The version caption is
// translated by Qt, while the age is worded by the store strings, so the two can follow different
// languages.
kit::View PageContent::whatsNew(const Scope &s, const VersionInfo &version) const
{
    const double margin = metrics.margin();
    std::vector<kit::View> row{
        kit::text(QCoreApplication::translate("PageContent", "Version %1").arg(version.versionDisplay.value_or(QString()))),
        kit::spacer(),
    };
    // A version without a usable date keeps its row, with the version text alone.
    if (const std::optional<QDateTime> date = version.date())
        row.push_back(kit::text(data.strings().relative(*date)).tag(QStringLiteral("whatsNew.date")));

    std::vector<kit::View> items{
        sectionTitle(s, text(QStringLiteral("Neue Funktionen"), QStringLiteral("What\u2019s New")), true,
                     Subpage::versionHistory)
            .tag(QStringLiteral("whatsNew.title")),
        kit::hstack(kit::VAlign::Center, std::nullopt, std::move(row))
            .font(s.font(IOSTextStyle::subheadline))
            .foreground(s.colors.secondaryText)
            .padding(kit::Edge::Horizontal, margin)
            .padding(kit::Edge::Top, 12),
    };
    // The clamped text is told its width, which must equal what the horizontal padding leaves: a
    // page of 390 with margins of 20 gives 350. On a page narrower than both margins the
    // difference would be negative, and sane() turns it into 0.
    if (version.releaseNotes)
        items.push_back(ClampedText{*version.releaseNotes, 3, text(QStringLiteral("Mehr"), QStringLiteral("more")),
                                    s.P(IOSTextStyle::subheadline), WidgetStyle::sane(metrics.width() - 2 * margin)}
                            .view()
                            .tag(QStringLiteral("whatsNew.notes"))
                            .padding(kit::Edge::Horizontal, margin)
                            .padding(kit::Edge::Top, 8));
    return kit::vstack(kit::HAlign::Leading, 0, std::move(items));
}

kit::View PageContent::deviceRow(const Scope &s) const
{
    const QList<PageData::Family> families = data.families();
    std::vector<kit::View> items;
    // Repeated families are kept; their place tells them apart.
    for (qsizetype i = 0; i < families.size(); ++i) {
        const PageData::Family &family = families[i];
        // The position leads the id, so two "iphone" entries become 0:iPhone and 1:iPhone.
        items.push_back(kit::hstack(kit::VAlign::Center, 14,
                                    {kit::symbol(family.symbol).font(kit::Font::system(
                                         s.P(IOSTextStyle::callout) * 1.35, kit::Weight::Light)),
                                     kit::text(family.name).font(s.font(IOSTextStyle::callout))})
                            .id(QString::number(i) + QLatin1Char(':') + family.name));
    }
    return kit::hstack(kit::VAlign::Center, 18, std::move(items))
        .foreground(s.colors.secondaryText)
        .padding(kit::Edge::Horizontal, metrics.margin());
}

kit::View PageContent::descriptionBlock(const Scope &s, const QString &description) const
{
    const double margin = metrics.margin();
    // This uses the same three-line limit, font size and width calculation as the release notes in
    // whatsNew(), so a change to one usually belongs in the other too.
    return ClampedText{description, 3, text(QStringLiteral("Mehr"), QStringLiteral("more")),
                       s.P(IOSTextStyle::subheadline), WidgetStyle::sane(metrics.width() - 2 * margin)}
        .view()
        .padding(kit::Edge::Horizontal, margin);
}

kit::View PageContent::developerRow(const Scope &s) const
{
    kit::View row =
        kit::hstack(kit::VAlign::Center, std::nullopt,
                    {kit::vstack(kit::HAlign::Leading, 2,
                                 {kit::text(data.product().attributes.artistName.value_or(QString()))
                                      .font(s.font(IOSTextStyle::subheadline))
                                      .foreground(s.colors.linkBlue),
                                  kit::text(text(QStringLiteral("Entwicklungsteam"), QStringLiteral("Developer")))
                                      .font(s.font(IOSTextStyle::subheadline))
                                      .foreground(s.colors.secondaryText)}),
                     kit::spacer(),
                     kit::symbol(QStringLiteral("chevron.right"))
                         .font(kit::Font::system(s.P(IOSTextStyle::body) * 1.15))
                         .foreground(s.colors.secondaryText)})
            .padding(kit::Edge::Horizontal, metrics.margin());
    // The row looks the same without a handler, chevron included, but then takes no taps and shows
    // no pointing hand.
    if (openSubpage) {
        // The handler is copied into the closure, so a later tap doesn't depend on this
        // PageContent still existing. The rectangular content shape makes the empty middle of the
        // row respond as well.
        const auto open = openSubpage;
        row = row.contentShape(kit::Shape::rectangle()).onTap([open] { open(Subpage::developer); }).pointingHand(true);
    }
    return row;
}
