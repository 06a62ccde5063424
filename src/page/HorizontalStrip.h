#pragma once

#include "kit/View.h"

// The container of every horizontal row of a page. Live, a horizontal scroll
// view without indicators. In a still render nothing can scroll, so the row
// keeps its natural width, starts at the leading edge of the full offered
// width and is cut at the page edge: the picture shows the first items.
kit::View horizontalStrip(const kit::View &content);
