#pragma once

#include "kit/StateStore.h"

#include <QSet>
#include <QString>
#include <optional>

// The rows a page has opened (information rows that fold out), kept by
// label in the page's state. Absent in still renders, where nothing opens.
namespace ExpandedItems {

using Set = std::optional<kit::State<QSet<QString>>>;

bool contains(const Set &set, const QString &label);
// Opens a closed row or closes an open one, animated over `seconds`.
void toggle(const Set &set, const QString &label, double seconds);

} // namespace ExpandedItems
