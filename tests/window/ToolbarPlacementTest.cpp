#include "window/ToolbarPlacement.h"

#include <gtest/gtest.h>

using ToolbarPlacement::Placement;
using ToolbarPlacement::Row;

// A row of 6 px spacings, a picker of 400 px and 200 px of commands after the
// storefront button; the widest storefront label takes 150 px.
TEST(ToolbarPlacement, PickerCentredUntilTheWidestLabelNeedsTheRoom)
{
    struct Case {
        int width;
        int storefront;
        Placement expected;
        const char *what;
    };
    const Case cases[] = {
        // (1400 - 400) / 2 - 6 = 494 centre it; the widest label allows 632.
        {1400, 150, {494, false}, "centred, whole label"},
        // A label beyond the widest of the list still fits the wide row up
        // to 1400 - 400 - 18 - 200 - 494 = 288 px.
        {1400, 288, {494, false}, "centred, whole longer label"},
        {1400, 289, {494, true}, "centred, label too long for the row"},
        // 294 would centre it; the widest label allows 232.
        {1000, 120, {232, false}, "moved left for the widest label"},
        {1000, 150, {232, false}, "the widest label itself"},
        {1000, 180, {232, true}, "a wider label shows flag and code"},
        // Not even the widest label fits beside it at the row's start.
        {700, 120, {0, true}, "at the start, short label"},
        {700, 60, {0, false}, "at the start, a label that still fits"},
    };
    for (const Case &c : cases) {
        Row row;
        row.width = c.width;
        row.spacing = 6;
        row.picker = 400;
        row.commands = 200;
        row.storefront = c.storefront;
        row.storefrontReserve = 150;
        EXPECT_EQ(ToolbarPlacement::place(row), c.expected) << c.what;
    }
}
