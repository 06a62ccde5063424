#pragma once

#include <QString>

#include <optional>

// Symbol names of the store pages that depend on catalog identifiers.
namespace PageSymbols {

// The symbol of a privacy type identifier (exact, case-sensitive match);
// any other identifier and none give "checkmark.circle".
QString privacySymbol(const std::optional<QString> &identifier);
// The symbol of a data category identifier (exact, case-sensitive match);
// any other identifier and none give "square.grid.2x2".
QString privacyCategorySymbol(const std::optional<QString> &identifier);

} // namespace PageSymbols
