#pragma once

#include "ipad/PadScope.h"
#include "kit/View.h"

// The info row under the hero: rating, age, category, developer, language
// and size as equal cells across the column, hairlines between them. The
// cells and their texts are the ones the phone's carousel shows.
struct PadInfoRow {
    kit::View view(const PadScope &s) const;
};
