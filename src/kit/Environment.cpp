/*
 * Picks the text engine: the one set, otherwise the Inter engine.
 */
#include "kit/Environment.h"

#include "kit/text/TextEngine.h"

namespace kit {

const TextEngine &Environment::engine() const
{
    return textEngine ? *textEngine : interTextEngine();
}

} // namespace kit
