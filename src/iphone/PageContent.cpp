/*
 * Assembles the page in two steps. The body reads text size and colours from the environment into
 * a PageScope, asks PageLayout which sections the data calls for, and hands a SectionColumn the
 * functions for spacing, tag and view. The column then calls back into section(), which picks the
 * data each section needs and fills in for absent values. Taps on sub-pages run through opener(),
 * which yields an empty function when the page has no such action.
 */
#include "iphone/PageContent.h"

#include "iphone/DescriptionSection.h"
#include "iphone/DeveloperRow.h"
#include "iphone/DeviceRow.h"
#include "iphone/HeaderSection.h"
#include "iphone/InformationSection.h"
#include "iphone/MoreBySection.h"
#include "iphone/SectionSeparator.h"
#include "iphone/WhatsNewSection.h"
#include "page/AccessibilitySection.h"
#include "page/FamilySharingSection.h"
#include "page/HeroSection.h"
#include "page/InfoCarousel.h"
#include "page/InformationRows.h"
#include "page/PageEnvironment.h"
#include "page/PrivacySection.h"
#include "page/RatingsSection.h"
#include "page/ScreenshotStrip.h"
#include "page/SectionColumn.h"
#include "page/SectionTitle.h"
#include "page/WidgetStyle.h"

using PageLayout::Section;

namespace {

// The tag of each section, for the shell and the tests.
QString tagOf(Section section)
{
    // A new Section value needs a case here, in PageContent::section and in
    // PageLayout::spaceAbove, and an entry in PageLayout::sections. There is no default label, so
    // compilers that check enum switches can report a missing case.
    switch (section) {
    case Section::header:
        return QStringLiteral("header");
    case Section::hero:
        return QStringLiteral("hero");
    case Section::heroSeparator:
        return QStringLiteral("separator.hero");
    case Section::carousel:
        return QStringLiteral("carousel");
    case Section::carouselSeparator:
        return QStringLiteral("separator.carousel");
    case Section::whatsNew:
        return QStringLiteral("whatsNew");
    case Section::previewTitle:
        return QStringLiteral("previewTitle");
    case Section::screenshots:
        return QStringLiteral("screenshots");
    case Section::deviceRow:
        return QStringLiteral("deviceRow");
    case Section::deviceSeparator:
        return QStringLiteral("separator.devices");
    case Section::description:
        return QStringLiteral("description");
    case Section::developerRow:
        return QStringLiteral("developerRow");
    case Section::ratings:
        return QStringLiteral("ratings");
    case Section::privacy:
        return QStringLiteral("privacy");
    case Section::accessibility:
        return QStringLiteral("accessibility");
    case Section::information:
        return QStringLiteral("information");
    case Section::supports:
        return QStringLiteral("familySharing");
    case Section::moreBy:
        return QStringLiteral("moreBy");
    case Section::closingSpace:
        return QStringLiteral("closingSpace");
    }
    // Reached only by a value without a case above; the section then has an empty tag.
    return {};
}

} // namespace

kit::View PageContent::body() const
{
    // The component keeps its own copy of the page data and actions, so its builder does not rely
    // on this object.
    const PageContent self = *this;
    return kit::component(QStringLiteral("PageContent"), [self](kit::Context &context) {
        const kit::Environment &env = context.env();
        // The scope has to be complete before the first section is built: the sections take their
        // fonts, colours and margin from it, and some copy it into tap handlers.
        PageScope s;
        s.textSize = PageEnvironment::iosTextSize(env);
        s.colors = WidgetStyle::palette(env);
        s.margin = self.metrics.margin();
        s.width = WidgetStyle::sane(self.metrics.width());
        s.attach(context);

        const QList<Section> sections = PageLayout::sections(self.data);
        // Worked out once here because the space above the preview title depends on whether What's
        // New comes before it.
        const bool whatsNewShown = sections.contains(Section::whatsNew);
        // The build function refers to the page and the scope by reference, so the column must be
        // used up within this call, as it is by stack() just below.
        const SectionColumn<Section> column{
            .sections = sections,
            .spaceAbove = [whatsNewShown](Section section) { return PageLayout::spaceAbove(section, whatsNewShown); },
            .tagOf = tagOf,
            .build = [&self, &s](Section section) { return self.section(s, section); },
        };
        // This sets the default text colour for the column; sections that set their own, such as
        // the blue developer name, override it.
        return column.stack()
            .frame(WidgetStyle::sane(self.metrics.width()), std::nullopt, kit::Alignment::leading())
            .foreground(s.colors.primaryText);
    });
}

kit::View PageContent::section(const PageScope &s, Section which) const
{
    const StoreStrings &strings = data.strings();
    switch (which) {
    case Section::header:
        return HeaderSection{data.banner(), metrics}.view();
    case Section::hero: {
        const PlatformAttributes *platform = data.platform();
        // The platform attributes may be missing. The hero then still shows the name and the
        // button, with neither subtitle nor artwork.
        return s.inMargins(HeroSection{data.product().attributes.name, platform ? platform->subtitle : std::nullopt,
                                       data.buttonTitle(), platform ? platform->artwork : std::nullopt,
                                       PageLayout::heroIconSize(metrics)}
                               .view(s));
    }
    case Section::heroSeparator:
    case Section::carouselSeparator:
    case Section::deviceSeparator:
        // The three separators share one view; what tells them apart is the tag from tagOf.
        return SectionSeparator{}.view(s);
    case Section::carousel:
        return InfoCarousel{data, s.margin}.view();
    case Section::whatsNew:
        // PageLayout::sections lists this section only when there is a latest version, so the
        // empty VersionInfo is a mere fallback.
        return WhatsNewSection{data.latestVersion().value_or(VersionInfo{}), strings, metrics.width(),
                               opener(Subpage::versionHistory)}
            .view(s);
    case Section::previewTitle:
        return SectionTitle{text(QStringLiteral("Vorschau"), QStringLiteral("Preview"))}.view(s);
    case Section::screenshots:
        // A live strip is a scroll view, which takes any height it is
        // offered; the column gives it only the height of its tiles.
        return ScreenshotStrip{data.choice(), WidgetStyle::sane(metrics.width() - 2 * s.margin), s.margin, openGallery, 12}
            .view()
            .fixedSize(kit::Axis::Vertical);
    case Section::deviceRow:
        return DeviceRow{data.families()}.view(s);
    case Section::description:
        // The section gets the full page width and takes the margins off itself; passing a reduced
        // width would subtract them twice.
        return DescriptionSection{data.description().value_or(QString()), strings, metrics.width()}.view(s);
    case Section::developerRow:
        // The developer row is listed whatever the data holds, so an absent name arrives as an
        // empty string.
        return DeveloperRow{data.product().attributes.artistName.value_or(QString()), strings, opener(Subpage::developer)}.view(
            s);
    case Section::ratings:
        // The ratings are told the width between the margins, the same figure the screenshots and
        // information rows get.
        return RatingsSection{data.product().attributes.userRating, strings, opener(Subpage::reviews),
                              WidgetStyle::sane(metrics.width() - 2 * s.margin)}
            .view(s);
    case Section::privacy: {
        const auto &record = data.product().attributes.privacy;
        // A missing privacy record and a record without types both end as an empty list, so the
        // section need not tell them apart.
        return PrivacySection{record ? record->privacyTypes.value_or(QList<PrivacyInfo::PrivacyType>{})
                                     : QList<PrivacyInfo::PrivacyType>{},
                              strings.privacyIntro(data.seller()), strings, opener(Subpage::privacy)}
            .view(s);
    }
    case Section::accessibility:
        return AccessibilitySection{strings}.view(s);
    case Section::information:
        // The rows compare measured text against this width to decide whether to stack, so it has
        // to agree with the margins they are laid out in.
        return InformationSection{InformationRows{data}, WidgetStyle::sane(metrics.width() - 2 * s.margin)}.view(s);
    case Section::supports:
        return FamilySharingSection{data.hasInAppPurchases(), strings}.view(s);
    case Section::moreBy:
        // The title opens the same sub-page as the developer row further up.
        return MoreBySection{data.otherApps(), data.product().attributes.artistName.value_or(QString()), strings,
                             PageLayout::moreByColumnWidth(metrics), opener(Subpage::developer)}
            .view(s);
    case Section::closingSpace:
        return kit::color(kit::Fill()).frame(std::nullopt, PageLayout::closingSpace(metrics));
    }
    // A section without a case above takes no view of its own.
    return kit::empty();
}

std::function<void()> PageContent::opener(Subpage page) const
{
    // Only an interactive page opens sub-pages.
    if (!openSubpage)
        return {};
    // The returned function binds copies of the action and the page, so it stays callable after
    // this PageContent is gone. Its emptiness is what rows such as DeveloperRow test before they
    // add a tap.
    const auto open = openSubpage;
    return [open, page] { open(page); };
}
