/*
 * Draws a developer's apps as headed sections, from whatever a loader kept in the component's
 * state holds at that moment. Each run of the component closure gives the loader the page data and
 * a callback that writes the loader's pointer back into the state; the column's task then starts
 * the load. The column has three forms: the sections, one failure line, or a spinner.
 */
#include "subpages/DeveloperPage.h"

#include "page/PageEnvironment.h"
#include "page/WidgetStyle.h"
#include "subpages/DeveloperAppRow.h"
#include "subpages/DeveloperAppsLoader.h"
#include "subpages/SubpageStyle.h"

kit::View DeveloperPage::view() const
{
    // The closure captures a copy of the page, so it does not depend on this object still existing
    // when it runs.
    const DeveloperPage self = *this;
    return kit::component(QStringLiteral("DeveloperPage"), [self](kit::Context &context) {
        using LoaderPtr = std::shared_ptr<DeveloperAppsLoader>;
        const IOSPalette palette = WidgetStyle::palette(context.env());
        const IOSTextSize t = PageEnvironment::iosTextSize(context.env());
        const StoreStrings &strings = self.data.strings();

        kit::State<LoaderPtr> state = context.state<LoaderPtr>(QStringLiteral("loader"), std::make_shared<DeveloperAppsLoader>());
        const LoaderPtr loader = state.get();
        loader->onChange = [state]() mutable { state.set(state.get()); };
        loader->setData(self.data);
        // The task holds the loader weakly, so a pending task does not keep it alive.
        const std::weak_ptr<DeveloperAppsLoader> weak = loader;

        std::vector<kit::View> column;
        // A list is tested before a failure, so whenever the loader holds apps they are what is
        // drawn.
        if (const auto &apps = loader->apps()) {
            const QList<DeveloperSection> sections = developerSections(*apps, self.metrics.family(), strings);
            for (const DeveloperSection &section : sections) {
                column.push_back(kit::text(section.heading)
                                     .font(t.font(IOSTextStyle::title2, kit::Weight::Bold))
                                     .tag(QStringLiteral("developer.heading"))
                                     .padding(kit::Insets{headingTop, 0, headingBottom, 0})
                                     .id(QStringLiteral("heading:") + section.heading));
                for (qsizetype i = 0; i < section.apps.size(); ++i) {
                    const DeveloperApp &app = section.apps[i];
                    // The third argument is true for the last row of a section: with 3 apps that
                    // is i = 2. The id joins heading and app id, so an app that appears in two
                    // sections still gives two distinct ids.
                    column.push_back(DeveloperAppRow{app, strings, i + 1 == section.apps.size()}
                                         .view()
                                         .tag(QStringLiteral("developer.row.") + app.id)
                                         .id(section.heading + QLatin1Char(':') + app.id));
                }
            }
        } else if (loader->failed()) {
            column.push_back(kit::text(SubpageStyle::loadFailed(strings))
                                 .font(t.font(IOSTextStyle::subheadline))
                                 .foreground(palette.secondaryText)
                                 .fixedSize(kit::Axis::Vertical)
                                 .tag(QStringLiteral("developer.failed")));
        } else {
            column.push_back(SubpageStyle::activityIndicator()
                                 .tag(QStringLiteral("developer.spinner"))
                                 .frame(kit::FlexFrame{.maxWidth = kit::infinity})
                                 .padding(kit::Edge::Vertical, spinnerPadding));
        }
        return kit::vstack(kit::HAlign::Leading, 0, std::move(column))
            .padding(kit::Edge::Horizontal, self.metrics.margin())
            .task(QVariant(LoadKey::of(self.data.product()).text()), [weak](kit::CancelToken) {
                if (const LoaderPtr l = weak.lock())
                    l->load();
            });
    });
}
