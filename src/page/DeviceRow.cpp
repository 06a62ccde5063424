#include "page/DeviceRow.h"

#include "page/HorizontalStrip.h"

kit::View DeviceRow::view(const PageScope &s) const
{
    std::vector<kit::View> items;
    // Repeated families are kept; their place tells them apart.
    for (qsizetype i = 0; i < families.size(); ++i) {
        const PageData::Family &family = families[i];
        items.push_back(kit::hstack(kit::VAlign::Center, 14,
                                    {kit::symbol(family.symbol).font(kit::Font::system(
                                         s.pointSize(IOSTextStyle::callout) * 1.35, kit::Weight::Light)),
                                     kit::text(family.name).font(s.font(IOSTextStyle::callout)).lineLimit(1).fixedSize()})
                            .id(QString::number(i) + QLatin1Char(':') + family.name));
    }
    // Every item keeps its natural width; a row wider than the page scrolls
    // sideways (a still render shows its start, cut at the page edge).
    return horizontalStrip(
               s.inMargins(kit::hstack(kit::VAlign::Center, 18, std::move(items)).foreground(s.colors.secondaryText)))
        .fixedSize(kit::Axis::Vertical);
}
