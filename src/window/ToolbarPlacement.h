#pragma once

// Where the toolbar's row puts the device picker, and whether the storefront
// button shows its whole label or only flag and code. The row is, left to
// right: a spacer of `lead` pixels, the picker, a stretch, the storefront
// button and the other trailing commands; every item but the first has
// `spacing` in front of it.
//
// The picker, the row's principal item, stands in the middle of the row as
// long as the widest storefront label leaves room for that; otherwise it
// moves left just far enough, down to the row's start.
// Its place depends on the row and the widest label, never on the current
// storefront, so switching storefronts moves nothing but the storefront
// button. A label wider than the room left of it shows only flag and code,
// so no command ever overflows.
namespace ToolbarPlacement {

struct Row {
    int width = 0;   // the items' room: the row without its margins
    int spacing = 0; // in front of every item but the first
    int picker = 0;
    // The trailing commands after the storefront button, with the spacing
    // in front of each.
    int commands = 0;
    int storefront = 0;        // the storefront button with its whole label
    int storefrontReserve = 0; // the same for the widest label of any storefront
};

struct Placement {
    int lead = 0;
    bool storefrontShort = false;
    bool operator==(const Placement &) const = default;
};

Placement place(const Row &row);

} // namespace ToolbarPlacement
