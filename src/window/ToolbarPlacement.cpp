#include "window/ToolbarPlacement.h"

#include <algorithm>

namespace ToolbarPlacement {

Placement place(const Row &row)
{
    // The lead that centres the picker: the spacer and the picker's own
    // spacing in front of it.
    const int centred = std::max((row.width - row.picker) / 2 - row.spacing, 0);
    // The most lead the row allows beside a storefront button `button`
    // wide: lead, picker, stretch (empty) and the trailing group, with three
    // spacings between them.
    const auto room = [&row](int button) { return row.width - row.picker - 3 * row.spacing - button - row.commands; };
    const int lead = std::clamp(room(row.storefrontReserve), 0, centred);
    return {lead, room(row.storefront) < lead};
}

} // namespace ToolbarPlacement
