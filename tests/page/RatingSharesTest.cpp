#include "page/RatingShares.h"
#include "page/RatingHistogram.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using Shares = std::array<double, 5>; // one star first, as the catalog lists them

constexpr qint64 big = std::numeric_limits<qint64>::max();

} // namespace

// One rule for the histograms of every page, whatever the catalog delivered.
TEST(RatingShares, OneRuleForAnyCounts)
{
    const struct {
        const char *name;
        QList<qint64> counts;
        Shares shares;
    } cases[] = {
        {"ten ones, thirty fives", {10, 0, 0, 0, 30}, {0.25, 0, 0, 0, 0.75}},
        {"a single rating fills its row", {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}},
        {"no ratings: empty rows, no division by zero", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
        {"no list at all", {}, {0, 0, 0, 0, 0}},
        {"negative counts count as none", {-5, 0, 0, 10, 10}, {0, 0, 0, 0.5, 0.5}},
        {"all negative", {-1, -2, -3, -4, -5}, {0, 0, 0, 0, 0}},
        {"short list: missing counts count as none", {1, 1}, {0.5, 0.5, 0, 0, 0}},
        {"long list: entries past the fifth name no star count", {1, 1, 1, 1, 1, 95}, {0.2, 0.2, 0.2, 0.2, 0.2}},
        {"counts near the integer limit do not wrap", {big, big, 0, 0, 0}, {0.5, 0.5, 0, 0, 0}},
        {"one count at the limit", {0, 0, 0, 0, big}, {0, 0, 0, 0, 1}},
    };
    for (const auto &c : cases) {
        const Shares got = RatingShares::of(c.counts);
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_DOUBLE_EQ(got[i], c.shares[i]) << c.name << ", " << i + 1 << " stars";
            EXPECT_TRUE(got[i] >= 0 && got[i] <= 1) << c.name << ", " << i + 1 << " stars";
        }
    }
}

// The iPhone histogram summed raw counts, so a negative count lowered the
// total and swelled the other rows (100 pt each here instead of 75).
TEST(RatingShares, NegativeCountDoesNotSwellTheIPhoneBars)
{
    const std::array<double, 5> lengths = RatingHistogram::filledLengths({-5, 0, 0, 10, 10});
    const std::array<double, 5> expected{75, 75, 0, 0, 0}; // five stars first
    for (size_t row = 0; row < lengths.size(); ++row)
        EXPECT_DOUBLE_EQ(lengths[row], expected[row]) << "row " << row;
}
