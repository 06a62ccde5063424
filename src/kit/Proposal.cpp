/*
 * Turns any number into a valid length: NaN, negatives and minus infinity become zero, plus
 * infinity the infinite kind.
 */
#include "kit/Proposal.h"

#include <cmath>

namespace kit {

ProposedLength ProposedLength::definite(double value)
{
    if (std::isnan(value))
        return zero();
    if (std::isinf(value))
        return value > 0 ? infinite() : zero();
    return ProposedLength(Kind::Definite, value < 0 ? 0 : value);
}

} // namespace kit
