/*
 * Does the arithmetic of flexible frames for one axis: the length to pass down to the child, then
 * the length to report from its answer.
 */
#include "kit/layout/FrameLayout.h"

#include <algorithm>

namespace kit {

ProposedLength flexProposal(const FlexLimits &limits, ProposedLength proposed)
{
    if (proposed.isUnspecified()) {
        if (limits.ideal)
            return ProposedLength::definite(*limits.ideal);
        return proposed;
    }
    double value = proposed.valueOr(0);
    if (limits.min)
        value = std::max(*limits.min, value);
    // The maximum is applied last and wins over a larger minimum: minimum 50, maximum 30 and a
    // proposal of 40 give 30.
    if (limits.max)
        value = std::min(*limits.max, value);
    return ProposedLength::definite(value);
}

double flexLength(const FlexLimits &limits, ProposedLength proposed, double childLength)
{
    ProposedLength p = proposed;
    if (p.isUnspecified() && limits.ideal)
        p = ProposedLength::definite(*limits.ideal);
    double result = childLength;
    // An unspecified proposal leaves the child's answer as the target.
    const double target = p.valueOr(childLength);
    // A minimum lets the frame be shorter than its child: child 80, proposal 60 and minimum 50
    // give 60.
    if (limits.min)
        result = std::max(*limits.min, std::min(result, target));
    // A maximum lets the frame fill the proposal: child 80, proposal 150 and maximum 200 give 150.
    if (limits.max)
        result = std::min(*limits.max, std::max(result, target));
    return result;
}

} // namespace kit
