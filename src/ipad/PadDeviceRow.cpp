#include "ipad/PadDeviceRow.h"

#include "ipad/PadLayout.h"
#include "page/HorizontalStrip.h"
#include "page/PageEnvironment.h"

kit::View PadDeviceRow::view(const PadScope &s) const
{
    return kit::component(QStringLiteral("PadDeviceRow"), [s](kit::Context &context) {
        // A still render cannot scroll: there the names wrap within the
        // column, breaking only between families, rather than run past the
        // page's edge inside a name.
        const bool still = PageEnvironment::staticRendering(context.env());
        const QList<PageData::Family> families =
            PadLayout::orderedFamilies(s.data.families(), s.data.choice().config.model.family);
        std::vector<kit::View> symbols;
        QStringList names;
        for (qsizetype i = 0; i < families.size(); ++i) {
            symbols.push_back(kit::symbol(families[i].symbol)
                                  .font(kit::Font::system(s.P(IOSTextStyle::callout) * 1.3, kit::Weight::Light))
                                  .id(QString::number(i) + QLatin1Char(':') + families[i].name));
            names.append(still ? QString(families[i].name).replace(QLatin1Char(' '), QChar(0x00A0)) : families[i].name);
        }
        const kit::View list = kit::text(names.join(QStringLiteral(", "))).font(s.font(IOSTextStyle::subheadline));
        const kit::View row = kit::hstack(kit::VAlign::Center, 14,
                                          {kit::hstack(kit::VAlign::Center, 12, std::move(symbols)),
                                           (still ? list.fixedSize(kit::Axis::Vertical) : list.lineLimit(1).fixedSize())
                                               .tag(QStringLiteral("ipad.deviceNames")),
                                           kit::symbol(QStringLiteral("chevron.down"))
                                               .font(kit::Font::system(s.P(IOSTextStyle::subheadline), kit::Weight::Medium))})
                                  .foreground(s.colors.secondaryText)
                                  .tag(QStringLiteral("ipad.deviceRow"));
        if (still)
            return row;
        // Every item keeps its natural width; a row wider than the column
        // scrolls sideways, like the preview strip reaching into both margins.
        const double m = s.measures.margin;
        return horizontalStrip(row.padding(kit::Edge::Horizontal, m))
            .fixedSize(kit::Axis::Vertical)
            .padding(kit::Edge::Horizontal, -m);
    });
}
