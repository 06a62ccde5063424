/*
 * Assembles a sub-page from its page view, its title and the bar, and routes both ways of closing
 * it to the same callback. The size comes from the metrics, while the colour scheme and text size
 * are read from the environment inside the component. The title is worked out once and handed to
 * both the content column and the bar, and the layout's width decides which of them shows it.
 */
#include "subpages/SubpageView.h"

#include "page/ChromeGeometry.h"
#include "page/PageEnvironment.h"
#include "page/WidgetStyle.h"
#include "subpages/DeveloperPage.h"
#include "subpages/PrivacyDetailPage.h"
#include "subpages/ReviewsPage.h"
#include "subpages/SubpageBar.h"
#include "subpages/SubpageGeometry.h"
#include "subpages/SubpageStyle.h"
#include "subpages/VersionHistoryPage.h"

QString SubpageView::title(Subpage page, const PageData &data)
{
    const StoreStrings &s = data.strings();
    switch (page) {
    case Subpage::versionHistory:
        return s.text(QStringLiteral("Versionsverlauf"), QStringLiteral("Version History"));
    case Subpage::privacy:
        return s.text(QStringLiteral("App-Datenschutz"), QStringLiteral("App Privacy"));
    case Subpage::reviews:
        return s.text(QStringLiteral("Bewertungen & Rezensionen"), QStringLiteral("Ratings & Reviews"));
    // The developer page leaves the switch, so the return below serves it and also gives the
    // function a result for a value outside the listed cases.
    case Subpage::developer:
        break;
    }
    return data.product().attributes.artistName.value_or(QString());
}

// Each page is built with its own copies of the data and metrics, so it doesn't depend on the
// caller's objects staying alive. Title and page are chosen by two separate switches, so a new
// kind of page needs a case in both.
kit::View SubpageView::pageView(Subpage page, const PageData &data, const PageMetrics &metrics)
{
    switch (page) {
    case Subpage::versionHistory:
        return VersionHistoryPage{data, metrics}.view();
    case Subpage::privacy:
        return PrivacyDetailPage{data, metrics}.view();
    case Subpage::reviews:
        return ReviewsPage{data, metrics}.view();
    case Subpage::developer:
        break;
    }
    return DeveloperPage{data, metrics}.view();
}

kit::View SubpageView::view() const
{
    // The component's builder may run after this value is gone, so it captures a copy instead of
    // this.
    const SubpageView self = *this;
    // Worked out here as well as in the builder because the frame outside the component needs the
    // size too. Both use the same metrics, so the two frames agree.
    const SubpageGeometry outer = SubpageGeometry::of(ChromeGeometry::of(metrics));
    // The component sits in a frame of its own size: what the opener sets on
    // the shell (its slide from the trailing edge, its place in the layers)
    // then lands on a plain node, which every layout pass moves as a whole.
    return kit::component(QStringLiteral("SubpageView"),
                          [self](kit::Context &context) {
                              const kit::ColorScheme scheme = context.env().colorScheme;
                              const IOSTextSize t = PageEnvironment::iosTextSize(context.env());
                              const ChromeGeometry device = ChromeGeometry::of(self.metrics);
                              const SubpageGeometry g = SubpageGeometry::of(device);
                              const QColor background = SubpageStyle::background(device.family, scheme);
                              const QString title = SubpageView::title(self.page, self.data);
                              const auto back = self.onBack;

                              std::vector<kit::View> column;
                              // Narrow layouts skip this and leave the title to the bar, which in
                              // turn blanks its own on wide ones.
                              if (g.wide)
                                  column.push_back(kit::text(title)
                                                       .font(t.font(IOSTextStyle::largeTitle, kit::Weight::Bold))
                                                       .lineLimit(2)
                                                       .fixedSize(kit::Axis::Vertical)
                                                       .tag(QStringLiteral("subpage.title"))
                                                       .padding(kit::Edge::Horizontal, device.margin)
                                                       .padding(kit::Edge::Bottom, SubpageGeometry::largeTitleGap));
                              column.push_back(pageView(self.page, self.data, self.metrics).tag(QStringLiteral("subpage.page")));
                              // The top padding is part of the scrolled content, so the page
                              // starts clear of the bar yet can pass beneath it when scrolled.
                              // With a top inset of 59 the content starts at 114 under a band that
                              // ends at 112; on the Mac it starts at 62 under a bar of 52.
                              const kit::View content = kit::vstack(kit::HAlign::Leading, 0, std::move(column))
                                                            .frame(g.contentWidth, std::nullopt, kit::Alignment::topLeading())
                                                            .tag(QStringLiteral("subpage.column"))
                                                            .padding(kit::Insets{g.contentTop, 0, g.bottomPadding, 0})
                                                            .tag(QStringLiteral("subpage.content"));

                              // The values are matched to SubpageBar's fields by position, so
                              // their order must follow the declaration there.
                              const SubpageBar bar{device, title, scheme, self.data.strings().german(), back};
                              // Back to front: the background, the scrolling page, then the bar,
                              // which has to stay above the content that moves under it.
                              return kit::zstack(
                                         kit::Alignment::top(),
                                         {kit::color(background),
                                          kit::scrollView(kit::Axis::Vertical, content).tag(QStringLiteral("subpage.scroll")),
                                          bar.view()})
                                  .frame(g.contentWidth, g.screenHeight)
                                  .foreground(WidgetStyle::primary(scheme))
                                  .environment([background](kit::Environment &env) { env.textBackground = background; })
                                  .onKey([back](int key) {
                                      // Other keys, and Escape when there is no callback, are
                                      // reported as not handled; true is returned only once the
                                      // callback has run.
                                      if (key != Qt::Key_Escape || !back)
                                          return false;
                                      back();
                                      return true;
                                  })
                                  .tag(QStringLiteral("subpage"));
                          })
        .frame(outer.contentWidth, outer.screenHeight);
}
