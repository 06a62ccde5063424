#pragma once

#include "kit/Proposal.h"

#include <optional>

namespace kit {

// Limits of a flexible frame on one axis; absent limits leave the child's answer.
struct FlexLimits {
    std::optional<double> min, ideal, max;
};

// What a flexible frame proposes to its child on one axis: an unspecified
// proposal becomes the ideal when given; a specified one is clamped to the limits.
ProposedLength flexProposal(const FlexLimits &limits, ProposedLength proposed);

// The frame's own length on one axis from the (already substituted) proposal and
// the child's answer: with a minimum the frame grows towards the proposal, with
// a maximum it shrinks towards it, each bounded by the limit.
double flexLength(const FlexLimits &limits, ProposedLength proposed, double childLength);

// Offset of a child inside a container along one axis for an alignment fraction.
inline double alignOffset(double container, double child, double fraction)
{
    return (container - child) * fraction;
}

} // namespace kit
