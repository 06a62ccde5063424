/*
 * Builds the iPad page's content as one component. A scope is filled from the page data, the
 * measures and the environment, and the section views are built from it. PadLayout supplies the
 * list of sections and the space above them, while the two switches below turn a section value
 * into a tag and a view; SectionColumn takes these as callbacks. The header sits above the
 * resulting column, outside its side margins, and a clear block follows it.
 */
#include "ipad/IPadPageContent.h"

#include "ipad/PadAccessibilitySection.h"
#include "ipad/PadDescriptionSection.h"
#include "ipad/PadDeviceRow.h"
#include "ipad/PadFamilySharingSection.h"
#include "ipad/PadHeaderSection.h"
#include "ipad/PadHeroSection.h"
#include "ipad/PadInfoRow.h"
#include "ipad/PadInformationSection.h"
#include "ipad/PadLayout.h"
#include "ipad/PadMoreBySection.h"
#include "ipad/PadPrivacySection.h"
#include "ipad/PadRatingsSection.h"
#include "ipad/PadScreenshotStrip.h"
#include "ipad/PadWhatsNewSection.h"
#include "page/PageEnvironment.h"
#include "page/SectionColumn.h"
#include "page/WidgetStyle.h"

using PadLayout::Section;

namespace {

QString tagOf(Section section)
{
    switch (section) {
    case Section::hero:
        return QStringLiteral("ipad.hero");
    case Section::heroSeparator:
        return QStringLiteral("ipad.separator.hero");
    case Section::infoRow:
        return QStringLiteral("ipad.section.infoRow");
    case Section::infoSeparator:
        return QStringLiteral("ipad.separator.info");
    case Section::whatsNew:
        return QStringLiteral("ipad.whatsNew");
    case Section::previewTitle:
        return QStringLiteral("ipad.previewTitle");
    case Section::screenshots:
        return QStringLiteral("ipad.section.screenshots");
    case Section::deviceRow:
        return QStringLiteral("ipad.section.deviceRow");
    case Section::deviceSeparator:
        return QStringLiteral("ipad.separator.devices");
    case Section::description:
        return QStringLiteral("ipad.description");
    case Section::ratings:
        return QStringLiteral("ipad.section.ratings");
    case Section::privacy:
        return QStringLiteral("ipad.section.privacy");
    case Section::accessibility:
        return QStringLiteral("ipad.section.accessibility");
    case Section::information:
        return QStringLiteral("ipad.section.information");
    case Section::supports:
        return QStringLiteral("ipad.section.supports");
    case Section::moreBy:
        return QStringLiteral("ipad.section.moreBy");
    }
    // Reached only by a value outside the cases above. With no default case, a compiler that
    // checks enum switches can point at a section added without a tag.
    return {};
}

// A new section needs a case here as well as in tagOf; without one it would come out as an empty
// view.
kit::View sectionView(const PadScope &s, Section section)
{
    switch (section) {
    case Section::hero:
        return PadHeroSection{}.view(s);
    case Section::heroSeparator:
    case Section::infoSeparator:
    case Section::deviceSeparator:
        return s.separator();
    case Section::infoRow:
        return PadInfoRow{}.view(s);
    case Section::whatsNew:
        // With no latest version a default VersionInfo stands in, so the section is still built
        // and no missing optional is read.
        return PadWhatsNewSection{s.data.latestVersion().value_or(VersionInfo{})}.view(s);
    case Section::previewTitle:
        return s.title(s.text(QStringLiteral("Vorschau"), QStringLiteral("Preview")), std::nullopt);
    case Section::screenshots:
        return PadScreenshotStrip{}.view(s);
    case Section::deviceRow:
        return PadDeviceRow{}.view(s);
    case Section::description:
        return PadDescriptionSection{}.view(s);
    case Section::ratings:
        return PadRatingsSection{}.view(s);
    case Section::privacy:
        return PadPrivacySection{}.view(s);
    case Section::accessibility:
        return PadAccessibilitySection{}.view(s);
    case Section::information:
        return PadInformationSection{}.view(s);
    case Section::supports:
        return PadFamilySharingSection{}.view(s);
    case Section::moreBy:
        return PadMoreBySection{}.view(s);
    }
    return kit::empty();
}

} // namespace

kit::View IPadPageContent::view() const
{
    // The component's lambda may run after this struct is gone, so it takes a copy instead of
    // capturing this.
    const IPadPageContent self = *this;
    return kit::component(QStringLiteral("IPadPageContent"), [self](kit::Context &context) {
        const kit::Environment &env = context.env();
        // The sections read scheme, colours and callbacks straight from this scope, so it has to
        // be complete before the column below is built.
        PadScope s{self.data, self.metrics, PadMeasures::of(self.metrics)};
        s.t = PageEnvironment::iosTextSize(env);
        s.scheme = env.colorScheme;
        s.colors = WidgetStyle::palette(env);
        s.openGallery = self.openGallery;
        s.openSubpage = self.openSubpage;
        s.attach(context);

        const QList<Section> sections = PadLayout::sections(s.data);
        // Taken from the same list that is stacked, so the spacing rule cannot disagree with the
        // sections shown.
        const bool whatsNewShown = sections.contains(Section::whatsNew);
        // The build callback borrows the local scope by reference, so it must not be used once
        // this lambda has returned.
        const SectionColumn<Section> column{
            .sections = sections,
            .spaceAbove = [whatsNewShown](Section section) { return PadLayout::spaceAbove(section, whatsNewShown); },
            .tagOf = tagOf,
            .build = [&s](Section section) { return sectionView(s, section); },
        };
        // The side margin is put on the stacked sections alone. Strips that reach the page's edges
        // undo it with a negative padding, so both sides must keep using s.measures.margin.
        kit::View entries = column.stack();
        return kit::vstack(
                   kit::HAlign::Leading, 0,
                   {PadHeaderSection{}.view(s),
                    std::move(entries).padding(kit::Edge::Horizontal, s.measures.margin).tag(QStringLiteral("ipad.sections")),
                    kit::color(kit::Fill())
                        .frame(std::nullopt, PadLayout::closingSpace)
                        .tag(QStringLiteral("ipad.closingSpace"))})
            .frame(s.measures.width, std::nullopt, kit::Alignment::leading())
            .foreground(s.colors.primaryText)
            .tag(QStringLiteral("ipad.content"));
    });
}
