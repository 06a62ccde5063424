#include "ipad/PadMeasures.h"

#include "page/WidgetStyle.h"

#include <algorithm>

namespace {

constexpr double wideMarginFrom = 1000;
constexpr double threeColumnsFrom = 1100;
// The long texts give up 22 % of the inner width to the caption beside
// them, but never more than 270 points.
constexpr double captionShare = 0.22;
constexpr double captionCap = 270;

} // namespace

PadMeasures PadMeasures::forWidth(double width)
{
    using WidgetStyle::sane;
    PadMeasures m;
    m.width = sane(width);
    m.margin = m.width >= wideMarginFrom ? 45 : 32;
    m.innerWidth = sane(m.width - 2 * m.margin);
    m.textWidth = sane(m.innerWidth - std::min(captionShare * m.innerWidth, captionCap));
    m.columns = m.width >= threeColumnsFrom ? 3 : 2;
    m.columnWidth = sane((m.innerWidth - gridGap * (m.columns - 1)) / m.columns);
    return m;
}
