#pragma once

#include <QString>
#include <optional>

// The symbols drawn beside the store's privacy labels, chosen by the label's
// upper-case identifier. Both look-ups compare the whole identifier exactly
// (letter case counts, nothing is trimmed); an absent or unknown identifier
// gets the table's general symbol. The two tables are independent: a
// category identifier means nothing to type() and the other way round.
namespace PrivacySymbols {

// A privacy type ("DATA_LINKED_TO_YOU", ...); else "checkmark.circle".
QString type(const std::optional<QString> &identifier);
// A data category ("LOCATION", ...); else "square.grid.2x2".
QString category(const std::optional<QString> &identifier);

} // namespace PrivacySymbols
