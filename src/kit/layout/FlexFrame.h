#pragma once

#include "kit/Alignment.h"

#include <optional>

namespace kit {

// Limits of a flexible frame; absent values leave the child's answer.
struct FlexFrame {
    std::optional<double> minWidth, idealWidth, maxWidth;
    std::optional<double> minHeight, idealHeight, maxHeight;
    Alignment alignment = Alignment::center();
};

} // namespace kit
