#include "iphone/DeviceRow.h"

#include <gtest/gtest.h>

// The device row of a still render fills lines greedily and starts a new line
// where the next item would pass the room.
TEST(DeviceRowTest, FlowsOntoLines)
{
    using Lines = std::vector<std::vector<int>>;
    const struct {
        std::vector<double> widths;
        double room;
        Lines lines;
    } cases[] = {
        {{100, 100, 100}, 400, {{0, 1, 2}}},   // 336 fits
        {{100, 100, 100}, 300, {{0, 1}, {2}}}, // the third would end at 336
        {{100, 100, 100}, 336, {{0, 1, 2}}},   // exactly full
        {{350, 50}, 300, {{0}, {1}}},          // an item wider than the room stands alone
        {{}, 300, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DeviceRow::flowLines(c.widths, c.room, 18), c.lines) << c.room;
}
