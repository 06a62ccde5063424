#include "kit/layout/StackLayout.h"
#include "kit/layout/FrameLayout.h"

#include <gtest/gtest.h>

using namespace kit;

namespace {

// Flexible child between min and max: takes the offer clamped to its range.
StackChild flexible(double min, double max, double priority = 0)
{
    StackChild c;
    c.minLength = min;
    c.maxLength = max;
    c.priority = priority;
    c.lengthFor = [min, max](double offer) { return std::clamp(offer, min, max); };
    return c;
}
StackChild rigid(double length, double priority = 0)
{
    return flexible(length, length, priority);
}
StackChild spacer(double min)
{
    StackChild c = flexible(min, infinity);
    c.isSpacer = true;
    return c;
}

struct DistributeCase {
    const char *name;
    std::vector<StackChild> children;
    double total;
    double spacing;
    std::vector<double> expected;
};

} // namespace

TEST(StackLayout, DistributesFromLeastToMostFlexible)
{
    const std::vector<DistributeCase> cases = {
        // Five equal tab items share a 351-point bar: 70.2 each.
        {"five tab items",
         {flexible(0, infinity), flexible(0, infinity), flexible(0, infinity), flexible(0, infinity), flexible(0, infinity)},
         351,
         0,
         {70.2, 70.2, 70.2, 70.2, 70.2}},
        // Spacings come off first: 300 - 2 x 10 = 280 for three children.
        {"spacing first",
         {flexible(0, infinity), flexible(0, infinity), flexible(0, infinity)},
         300,
         10,
         {280.0 / 3, 280.0 / 3, 280.0 / 3}},
        // The rigid child is sized first; the rest goes to the flexible one.
        {"rigid then flexible", {flexible(0, infinity), rigid(100)}, 300, 0, {200, 100}},
        // A child that cannot use its share leaves it to the others.
        {"capped child", {flexible(0, 50), flexible(0, infinity), flexible(0, infinity)}, 300, 0, {50, 125, 125}},
        // A spacer-like child keeps its minimum when space runs out.
        {"overflow keeps minimum", {rigid(200), flexible(8, infinity), rigid(200)}, 300, 0, {200, 8, 200}},
        // The higher priority group is sized first, after reserving the lower group's minimum.
        {"priority group", {flexible(20, 400, 0), flexible(0, 400, 1)}, 300, 0, {20, 280}},
        // A view beside a spacer is offered the row less the spacer's minimum, not half of it.
        {"spacer comes last", {flexible(0, 250), spacer(8)}, 200, 0, {192, 8}},
        {"spacers share what is left", {rigid(50), spacer(8), spacer(8)}, 200, 0, {50, 75, 75}},
        {"empty", {}, 100, 0, {}},
    };
    for (const DistributeCase &c : cases) {
        const std::vector<double> got =
            distributeStack(c.children, c.total, c.spacing * (c.children.empty() ? 0 : double(c.children.size() - 1)));
        ASSERT_EQ(got.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.expected[i], 1e-9) << c.name << " child " << i;
    }
}

TEST(StackLayout, AlignsAcrossByGuides)
{
    struct Case {
        const char *name;
        std::vector<double> lengths, guides, starts;
        double length;
    };
    const std::vector<Case> cases = {
        {"centre", {10, 30}, {5, 15}, {10, 0}, 30},
        {"leading", {10, 30}, {0, 0}, {0, 0}, 30},
        {"trailing", {10, 30}, {10, 30}, {20, 0}, 30},
        // Baselines at 8 and 20: the short item drops by 12; the union grows to 32.
        {"baseline", {10, 24}, {8, 20}, {12, 0}, 24},
        {"baseline below", {30, 24}, {28, 20}, {0, 8}, 32},
    };
    for (const Case &c : cases) {
        const CrossPlacement p = alignAcross(c.lengths, c.guides);
        ASSERT_EQ(p.starts.size(), c.starts.size()) << c.name;
        for (size_t i = 0; i < c.starts.size(); ++i)
            EXPECT_DOUBLE_EQ(p.starts[i], c.starts[i]) << c.name;
        EXPECT_DOUBLE_EQ(p.length, c.length) << c.name;
    }
}

TEST(FrameLayout, FlexibleFrameClampsProposalAndAnswer)
{
    struct Case {
        const char *name;
        FlexLimits limits;
        ProposedLength proposed;
        double child;
        double expectedLength;
    };
    const std::vector<Case> cases = {
        {"maxWidth infinity fills the offer", {std::nullopt, std::nullopt, infinity}, ProposedLength::definite(351), 40, 351},
        {"minimum grows a small child", {74, std::nullopt, std::nullopt}, ProposedLength::definite(300), 50, 74},
        {"minimum keeps a larger child", {74, std::nullopt, std::nullopt}, ProposedLength::definite(300), 90, 90},
        {"minimum beats a small offer", {74, std::nullopt, std::nullopt}, ProposedLength::definite(40), 30, 74},
        {"maximum caps", {std::nullopt, std::nullopt, 100}, ProposedLength::definite(300), 150, 100},
        {"ideal stands in for unspecified", {std::nullopt, 120, infinity}, ProposedLength::unspecified(), 20, 120},
        {"unspecified without ideal keeps the child", {0, std::nullopt, infinity}, ProposedLength::unspecified(), 20, 20},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(flexLength(c.limits, c.proposed, c.child), c.expectedLength) << c.name;

    EXPECT_EQ(flexProposal({std::nullopt, 120, std::nullopt}, ProposedLength::unspecified()), ProposedLength::definite(120));
    EXPECT_EQ(flexProposal({50, std::nullopt, 80}, ProposedLength::definite(20)), ProposedLength::definite(50));
    EXPECT_EQ(flexProposal({50, std::nullopt, 80}, ProposedLength::definite(200)), ProposedLength::definite(80));
    EXPECT_TRUE(flexProposal({}, ProposedLength::unspecified()).isUnspecified());
}

TEST(Proposal, NamedCasesNeverCarrySentinels)
{
    EXPECT_TRUE(ProposedLength::definite(-5) == ProposedLength::zero());
    EXPECT_TRUE(ProposedLength::definite(std::nan("")) == ProposedLength::zero());
    EXPECT_TRUE(ProposedLength::definite(infinity).isInfinite());
    EXPECT_TRUE(ProposedLength::unspecified().isUnspecified());
    EXPECT_DOUBLE_EQ(ProposedLength::unspecified().valueOr(7), 7);
}
