/*
 * Builds the small views the sections share from the scope's palette, language and page actions.
 * The section head draws the separator itself, so a section that starts with it needs no line of
 * its own. An absent page action leaves the head's link visible but without a tap handler.
 */
#include "mac/MacScope.h"

#include "catalog/WebAddress.h"
#include "mac/MacMeasures.h"

kit::View MacScope::title(const QString &title, const std::optional<QString> &link, std::optional<Subpage> opens) const
{
    std::vector<kit::View> row{
        kit::text(title)
            .font(kit::Font::system(22, kit::Weight::Semibold))
            .foreground(p.text())
            .tag(QStringLiteral("mac.section.title")),
        kit::spacer(),
    };
    if (link) {
        kit::View label = kit::text(*link).font(kit::Font::system(15)).foreground(p.tint());
        // Both a target and an action are needed; the same flag decides the tap handler and the
        // pointing hand.
        const bool live = opens && openSubpage;
        if (live) {
            // The handler keeps copies of the action and the page, as the scope may be gone by the
            // time of the tap.
            const auto open = openSubpage;
            const Subpage page = *opens;
            label = label.contentShape(kit::Shape::rectangle()).onTap([open, page] { open(page); });
        }
        row.push_back(label.pointingHand(live).tag(QStringLiteral("mac.section.link")));
    }
    return kit::vstack(kit::HAlign::Leading, 0,
                       {separator().padding(kit::Edge::Top, 36),
                        kit::hstack(kit::VAlign::FirstTextBaseline, std::nullopt, std::move(row)).padding(kit::Edge::Top, 22)});
}

kit::View MacScope::separator() const
{
    return kit::color(p.separator()).frame(std::nullopt, 1).tag(QStringLiteral("mac.separator"));
}

kit::View MacScope::learnMore(const QString &note) const
{
    // Both runs belong to one text, so they wrap as one paragraph. No tap is attached here.
    return kit::text({kit::TextRun{note, std::nullopt, p.noteText()},
                      kit::TextRun{text(QStringLiteral("Weitere Infos"), QStringLiteral("Learn More")), std::nullopt, p.tint()}})
        .font(kit::Font::system(13))
        .fixedSize(kit::Axis::Vertical);
}

kit::View MacScope::grid(std::vector<kit::View> cells, double columnWidth, double rowSpacing)
{
    std::vector<kit::View> rows;
    for (size_t i = 0; i < cells.size(); i += 2) {
        std::vector<kit::View> row{cells[i].frame(columnWidth, std::nullopt)};
        // With an odd number of cells the last row gets a filler as wide as a column but of no
        // height: five cells make three rows, the third still full width and as high as its one
        // cell.
        row.push_back(i + 1 < cells.size() ? cells[i + 1].frame(columnWidth, std::nullopt)
                                           : kit::color(kit::Fill()).frame(columnWidth, 0));
        rows.push_back(kit::hstack(kit::VAlign::Center, MacMeasures::columnGap, std::move(row)).id(QString::number(i / 2)));
    }
    return kit::vstack(kit::HAlign::Leading, rowSpacing, std::move(rows));
}

kit::View MacScope::openingLink(kit::View label, const std::function<void(const QUrl &)> &openUrl, const QUrl &url)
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
