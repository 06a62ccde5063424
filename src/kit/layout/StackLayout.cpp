/*
 * Holds the arithmetic of stacks, working on plain numbers and callbacks. StackNode first shares
 * out the main length, then measures the children and passes their lengths on to get start
 * positions along the stack and offsets across it. The results are in the order of the input,
 * whatever order the children were served in.
 */
#include "kit/layout/StackLayout.h"

#include <algorithm>
#include <numeric>

namespace kit {

std::vector<double> distributeStack(const std::vector<StackChild> &children, double totalLength, double totalSpacing)
{
    const size_t n = children.size();
    std::vector<double> result(n, 0.0);
    // This may be negative when the spacing alone is too long; the offers below are held at zero.
    double remaining = totalLength - totalSpacing;

    std::vector<double> priorities;
    for (const StackChild &c : children)
        priorities.push_back(c.priority);
    // Higher priorities are served first and lower ones share what is left. The sort has to
    // precede unique, which drops only neighbouring duplicates.
    std::sort(priorities.begin(), priorities.end(), std::greater<>());
    priorities.erase(std::unique(priorities.begin(), priorities.end()), priorities.end());

    for (double priority : priorities) {
        // Reserve the minimum of every lower group so it is not squeezed out.
        double reserved = 0;
        std::vector<size_t> group;
        for (size_t i = 0; i < n; ++i) {
            if (children[i].priority < priority)
                reserved += children[i].minLength;
            else if (children[i].priority == priority)
                group.push_back(i);
        }
        // The least flexible views go first, so what they leave unused reaches the others. With
        // 100 for a rigid view of 20 and a flexible one, the rigid view is offered 50 and takes
        // 20, and the other is then offered 80. Spacers go last, and equal children keep their
        // order.
        std::stable_sort(group.begin(), group.end(), [&](size_t a, size_t b) {
            if (children[a].isSpacer != children[b].isSpacer)
                return children[b].isSpacer;
            return children[a].maxLength - children[a].minLength < children[b].maxLength - children[b].minLength;
        });
        double spacerMinimum = 0;
        size_t views = 0;
        for (size_t i : group) {
            if (children[i].isSpacer)
                spacerMinimum += children[i].minLength;
            else
                ++views;
        }
        double available = remaining - reserved;
        size_t left = group.size();
        for (size_t i : group) {
            double offer;
            if (!children[i].isSpacer) {
                // Views leave the spacers their minimum: 100 available, two views and a spacer of
                // minimum 8 make the first offer (100 - 8) / 2 = 46. The count includes the
                // current view, so it is not zero here.
                offer = std::max(0.0, (available - spacerMinimum) / double(views));
                --views;
            } else {
                offer = std::max(0.0, available / double(left));
            }
            // The child's answer is subtracted, not its offer, so a child that takes more than its
            // share leaves less for those after it. Without a callback the offer itself is taken.
            const double length = children[i].lengthFor ? children[i].lengthFor(offer) : offer;
            result[i] = length;
            available -= length;
            remaining -= length;
            --left;
        }
    }
    return result;
}

// Needs one guide for each length. Lengths 20 and 30 with guides 15 and 10 reach from -15 to 5 and
// from -10 to 20, so the starts are 0 and 5 and the length is 35, more than either child alone.
CrossPlacement alignAcross(const std::vector<double> &lengths, const std::vector<double> &guides)
{
    CrossPlacement placement;
    if (lengths.empty())
        return placement;
    // Align every guide on one line at 0; the union's start becomes the origin.
    double minStart = 0, maxEnd = 0;
    // The first child sets both bounds; starting from zero would count the guide line itself even
    // when every child lies to one side of it.
    bool first = true;
    for (size_t i = 0; i < lengths.size(); ++i) {
        const double start = -guides[i];
        const double end = start + lengths[i];
        minStart = first ? start : std::min(minStart, start);
        maxEnd = first ? end : std::max(maxEnd, end);
        first = false;
    }
    for (size_t i = 0; i < lengths.size(); ++i)
        placement.starts.push_back(-guides[i] - minStart);
    placement.length = maxEnd - minStart;
    return placement;
}

// Needs a spacing for each gap, one fewer than the lengths. Lengths 10, 20 and 30 with spacings of
// 8 start at 0, 18 and 46.
std::vector<double> mainStarts(const std::vector<double> &lengths, const std::vector<double> &spacings)
{
    std::vector<double> starts;
    double position = 0;
    for (size_t i = 0; i < lengths.size(); ++i) {
        if (i > 0)
            position += spacings[i - 1];
        starts.push_back(position);
        position += lengths[i];
    }
    return starts;
}

} // namespace kit
