/*
 * Looks up and flips row labels in an optional shared state; without one, nothing counts as open
 * and toggling does nothing.
 */
#include "page/ExpandedItems.h"

#include "kit/Animation.h"

namespace ExpandedItems {

bool contains(const Set &set, const QString &label)
{
    return set && set->get().contains(label);
}

void toggle(const Set &set, const QString &label, double seconds)
{
    if (!set)
        return;
    kit::State<QSet<QString>> state = *set;
    QSet<QString> labels = state.get();
    // remove returns false for a label that was not there, which means the row was closed.
    if (!labels.remove(label))
        labels.insert(label);
    state.set(labels, kit::Animation::easeInOut(seconds));
}

} // namespace ExpandedItems
