/*
 * Turns each family of the page data, in the order given, into a symbol and a name, and colours
 * the row once from outside. Entries are identified by family name, not by position.
 */
#include "mac/MacDeviceRow.h"

kit::View MacDeviceRow::view(const MacScope &s) const
{
    std::vector<kit::View> entries;
    for (const PageData::Family &family : s.data.families())
        entries.push_back(kit::hstack(kit::VAlign::Center, 10,
                                      {kit::symbol(family.symbol).font(kit::Font::system(15)),
                                       kit::text(family.name).font(kit::Font::system(13, kit::Weight::Semibold))})
                              .tag(QStringLiteral("mac.device"))
                              .id(family.name));
    return kit::hstack(kit::VAlign::Center, 22, std::move(entries)).foreground(s.p.secondary());
}
