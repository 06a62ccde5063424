#pragma once

#include "kit/text/TextEngine.h"

// Fixed advances: layouts that do not depend on the machine's fonts.
inline const kit::TextEngine &fixedEngine()
{
    static kit::FixedAdvanceTextEngine engine;
    return engine;
}
