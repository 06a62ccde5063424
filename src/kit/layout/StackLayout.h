#pragma once

#include <functional>
#include <vector>

namespace kit {

// Pure stack arithmetic along the main axis, shared by horizontal and vertical
// stacks. A child is seen through its answers along the main axis.
struct StackChild {
    double minLength = 0;                    // answer to a zero proposal
    double maxLength = 0;                    // answer to an infinite proposal
    double priority = 0;                     // layout priority; higher groups are sized first
    bool isSpacer = false;                   // spacers take what their group leaves
    std::function<double(double)> lengthFor; // answer to a definite proposal
};

// Sizes children for a definite main length:
// 1. the spacings are subtracted first;
// 2. priority groups are sized from the highest down; each group gets what is
//    left minus the minimum lengths of all lower groups;
// 3. inside a group, children go from the least flexible (max - min) to the most,
//    each offered an equal share of what the group still has after the
//    minimum lengths of its spacers;
// 4. a child's answer is subtracted before the next one is offered;
// 5. the group's spacers share what is left equally (never below their minimum).
// Spacers coming last is why a text beside a spacer wraps at the full row width
// rather than at half of it.
std::vector<double> distributeStack(const std::vector<StackChild> &children, double totalLength, double totalSpacing);

// Cross-axis placement against one alignment guide. `guides[i]` is where the
// child's guide lies from its own cross start; the result gives each child's
// cross start and the stack's cross length (the union of the aligned children).
struct CrossPlacement {
    std::vector<double> starts;
    double length = 0;
};
CrossPlacement alignAcross(const std::vector<double> &lengths, const std::vector<double> &guides);

// Main-axis starts from lengths and spacings (spacings[i] lies before child i+1).
std::vector<double> mainStarts(const std::vector<double> &lengths, const std::vector<double> &spacings);

} // namespace kit
