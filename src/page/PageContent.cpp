/*
 * Puts the product page together as one column of sections. body reads the environment and the
 * open-row state into a Scope, asks PageLayout which sections the data calls for, and has section
 * build each one. It then adds the tag and the space above. The Scope is passed to the section
 * builders, so they share one text size, one palette and one set of opened rows. separator and
 * sectionTitle are pieces that several sections can use.
 */
#include "page/PageContent.h"

#include "page/InfoCarousel.h"
#include "page/PageEnvironment.h"
#include "page/ScreenshotStrip.h"
#include "page/WidgetStyle.h"

using PageLayout::Section;

namespace {

constexpr double rowAnimationSeconds = 0.2;

// The tag of each section, for the shell and the tests.
QString tagOf(Section section)
{
    // There is no default case, so a compiler that warns about unhandled enum values can point out
    // a section added without a tag.
    switch (section) {
    case Section::header: return QStringLiteral("header");
    case Section::hero: return QStringLiteral("hero");
    case Section::heroSeparator: return QStringLiteral("separator.hero");
    case Section::carousel: return QStringLiteral("carousel");
    case Section::carouselSeparator: return QStringLiteral("separator.carousel");
    case Section::whatsNew: return QStringLiteral("whatsNew");
    case Section::previewTitle: return QStringLiteral("previewTitle");
    case Section::screenshots: return QStringLiteral("screenshots");
    case Section::deviceRow: return QStringLiteral("deviceRow");
    case Section::deviceSeparator: return QStringLiteral("separator.devices");
    case Section::description: return QStringLiteral("description");
    case Section::developerRow: return QStringLiteral("developerRow");
    case Section::ratings: return QStringLiteral("ratings");
    case Section::privacy: return QStringLiteral("privacy");
    case Section::accessibility: return QStringLiteral("accessibility");
    case Section::information: return QStringLiteral("information");
    case Section::supports: return QStringLiteral("familySharing");
    case Section::moreBy: return QStringLiteral("moreBy");
    case Section::closingSpace: return QStringLiteral("closingSpace");
    }
    return {};
}

} // namespace

bool PageContent::Scope::isOpen(const QString &title) const
{
    // Without state every row counts as closed.
    return expanded && expanded->get().contains(title);
}

void PageContent::Scope::toggle(const QString &title) const
{
    if (!expanded)
        return;
    // The set is changed as a copy and handed back in a single set call, which also carries the
    // animation. Rows are known by their titles alone, so two rows with the same title would open
    // and close together.
    kit::State<QSet<QString>> state = *expanded;
    QSet<QString> titles = state.get();
    // remove reports whether the title was there, so one call both tests and closes. With
    // "Languages" open, a tap takes it out; on the next tap remove finds nothing and the title is
    // put in.
    if (!titles.remove(title))
        titles.insert(title);
    state.set(titles, kit::Animation::easeInOut(rowAnimationSeconds));
}

kit::View PageContent::body() const
{
    // The closure works on a copy of the page, data and actions included, so it does not rely on
    // this object outliving the call.
    const PageContent self = *this;
    return kit::component(QStringLiteral("PageContent"), [self](kit::Context &context) {
        const kit::Environment &env = context.env();
        Scope s;
        s.t = PageEnvironment::iosTextSize(env);
        s.colors = WidgetStyle::palette(env);
        s.openUrl = env.openUrl;
        // The state is asked for by name, and the empty set is its starting value: all rows begin
        // closed.
        s.expanded = context.state<QSet<QString>>(QStringLiteral("expanded"), QSet<QString>());

        // Each child carries the space above it as its own top padding, so
        // absent sections leave no gap and the spaces simply add up.
        const QList<Section> sections = PageLayout::sections(self.data);
        // Worked out once, ahead of the loop, because the space above a section can depend on
        // whether What's New is on the page.
        const bool whatsNewShown = sections.contains(Section::whatsNew);
        std::vector<kit::View> children;
        for (Section section : sections) {
            // The tag goes on before the padding, so it marks the section itself without the space
            // above it.
            kit::View child = self.section(s, section).tag(tagOf(section));
            const double space = PageLayout::spaceAbove(section, whatsNewShown);
            if (space > 0)
                child = child.padding(kit::Edge::Top, space);
            children.push_back(child);
        }
        // The stack's own spacing is zero since the children already carry their gaps; any other
        // value would be added on top of them. The text colour set here is the default for
        // sections that choose none.
        return kit::vstack(kit::HAlign::Leading, 0, std::move(children))
            .frame(WidgetStyle::sane(self.metrics.width()), std::nullopt, kit::Alignment::leading())
            .foreground(s.colors.primaryText);
    });
}

// Sections differ in who applies the side margin: the hero gets it here, the carousel and the
// screenshots receive it as a value, and the separator and section title apply it themselves.
kit::View PageContent::section(const Scope &s, Section which) const
{
    const double margin = metrics.margin();
    switch (which) {
    case Section::header: return header(s);
    case Section::hero: return hero(s).padding(kit::Edge::Horizontal, margin);
    // The three separators look alike and differ only in the tag and the space that body gives
    // them.
    case Section::heroSeparator:
    case Section::carouselSeparator:
    case Section::deviceSeparator: return separator(s);
    case Section::carousel: return InfoCarousel{data, margin}.view();
    // The empty version is a fallback that keeps the call valid when the data has none; the
    // description below does the same with an empty text.
    case Section::whatsNew: return whatsNew(s, data.latestVersion().value_or(VersionInfo{}));
    case Section::previewTitle: return sectionTitle(s, text(QStringLiteral("Vorschau"), QStringLiteral("Preview")), false, {});
    case Section::screenshots:
        // A live strip is a scroll view, which takes any height it is
        // offered; the column gives it only the height of its tiles.
        return ScreenshotStrip{data.choice(), WidgetStyle::sane(metrics.width() - 2 * margin), margin, openGallery, 12}
            .view()
            .fixedSize(kit::Axis::Vertical);
    case Section::deviceRow: return deviceRow(s);
    case Section::description: return descriptionBlock(s, data.description().value_or(QString()));
    case Section::developerRow: return developerRow(s);
    case Section::ratings: return ratings(s, data.product().attributes.userRating);
    case Section::privacy: {
        // Both the privacy record and its list of types are optional. Either one missing gives an
        // empty list, so privacy need not tell the two cases apart.
        const auto &record = data.product().attributes.privacy;
        return privacy(s, record ? record->privacyTypes.value_or(QList<PrivacyInfo::PrivacyType>{})
                                 : QList<PrivacyInfo::PrivacyType>{});
    }
    case Section::accessibility: return accessibility(s);
    case Section::information: return information(s);
    case Section::supports: return supports(s);
    case Section::moreBy: return moreBy(s, data.otherApps());
    // This section is nothing but height, taken from the page metrics.
    case Section::closingSpace: return kit::color(kit::Fill()).frame(std::nullopt, PageLayout::closingSpace(metrics));
    }
    // Reached only by a value outside the cases above, which then draws nothing.
    return kit::empty();
}

kit::View PageContent::separator(const Scope &s) const
{
    // From the margin to the trailing edge of the screen.
    return kit::color(s.colors.separator)
        .frame(std::nullopt, hairlineWidth)
        .tag(QStringLiteral("separator.line"))
        .padding(kit::Edge::Leading, metrics.margin());
}

// The chevron and the target are independent: a title may show a chevron and still not react to
// taps.
kit::View PageContent::sectionTitle(const Scope &s, const QString &title, bool chevron, std::optional<Subpage> opens) const
{
    std::vector<kit::View> items{kit::text(title).font(s.font(IOSTextStyle::title2, kit::Weight::Bold))};
    // The chevron's size follows the title's point size, so it grows with the text size: a title
    // of 22 points gives 22 * 0.82 = 18.04. Its tag contains the title, which differs between the
    // two languages.
    if (chevron)
        items.push_back(kit::symbol(QStringLiteral("chevron.right"))
                            .font(kit::Font::system(s.P(IOSTextStyle::title2) * 0.82, kit::Weight::Semibold))
                            .foreground(s.colors.secondaryText)
                            .tag(QStringLiteral("chevron.") + title));
    kit::View row = kit::hstack(kit::VAlign::Center, 6, std::move(items)).padding(kit::Edge::Horizontal, metrics.margin());
    // Only an interactive page opens sub-pages; the chevron shows either way.
    if (opens && openSubpage) {
        // The action and the target are copied into the tap handler, which therefore keeps no
        // reference to this page or to the argument. The rectangular content shape comes before
        // the tap so that the gaps in the row react too, not only the letters.
        const auto open = openSubpage;
        const Subpage page = *opens;
        row = row.contentShape(kit::Shape::rectangle()).onTap([open, page] { open(page); }).pointingHand(true);
    }
    return row;
}
