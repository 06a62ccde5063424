/*
 * Pins the two lookups from a privacy identifier to a symbol name, one for types and one for
 * categories, and checks that the kit can draw each result. Both lookups take an optional
 * identifier and answer with a general symbol when it is absent or not matched exactly. The
 * expected names are written out in full, so changing a mapping means changing its row here as
 * well.
 */
#include "subpages/PrivacySymbols.h"

#include "kit/text/SymbolTable.h"

#include <gtest/gtest.h>

namespace {

struct Row {
    std::optional<QString> identifier;
    const char *symbol;
};

// The result holds a value for any text, so a row for an absent identifier has to use std::nullopt
// directly.
std::optional<QString> id(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

TEST(PrivacySymbols, TypeTable)
{
    // Matching is exact: neither case nor surrounding spaces are normalised.
    const Row rows[] = {
        {id("DATA_USED_TO_TRACK_YOU"), "person.badge.shield.checkmark"},
        {id("DATA_LINKED_TO_YOU"), "person.crop.circle"},
        {id("DATA_NOT_LINKED_TO_YOU"), "person.crop.circle.badge.xmark"},
        // Absent, blank, other case, padded, and a category identifier: the general symbol.
        {std::nullopt, "checkmark.circle"},
        {id(""), "checkmark.circle"},
        {id("data_linked_to_you"), "checkmark.circle"},
        {id(" DATA_LINKED_TO_YOU"), "checkmark.circle"},
        {id("DATA_LINKED_TO_YOU "), "checkmark.circle"},
        {id("CONTACTS"), "checkmark.circle"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(PrivacySymbols::type(row.identifier), QString::fromLatin1(row.symbol))
            << row.identifier.value_or("(none)").toStdString();
}

TEST(PrivacySymbols, CategoryTable)
{
    // CONTACT_INFO and CONTACTS are separate entries with different symbols, so matching by a
    // common beginning would break one of them.
    const Row rows[] = {
        {id("HEALTH_AND_FITNESS"), "heart"},
        {id("FINANCIAL_INFO"), "creditcard"},
        {id("LOCATION"), "location"},
        {id("CONTACT_INFO"), "info.circle"},
        {id("CONTACTS"), "person.crop.circle"},
        {id("USER_CONTENT"), "photo.on.rectangle"},
        {id("BROWSING_HISTORY"), "clock"},
        {id("SEARCH_HISTORY"), "magnifyingglass"},
        {id("IDENTIFIERS"), "person.text.rectangle"},
        {id("PURCHASES"), "bag"},
        {id("USAGE_DATA"), "chart.bar"},
        {id("DIAGNOSTICS"), "gearshape"},
        {id("SENSITIVE_INFO"), "eye"},
        {id("OTHER"), "ellipsis.circle"},
        {std::nullopt, "square.grid.2x2"},
        {id(""), "square.grid.2x2"},
        {id("location"), "square.grid.2x2"},
        {id(" LOCATION"), "square.grid.2x2"},
        // A type identifier means nothing to the category table.
        {id("DATA_LINKED_TO_YOU"), "square.grid.2x2"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(PrivacySymbols::category(row.identifier), QString::fromLatin1(row.symbol))
            << row.identifier.value_or("(none)").toStdString();
}

// Every name either table can give is drawn by the kit, not as a placeholder.
TEST(PrivacySymbols, EverySymbolIsDrawable)
{
    // "unknown" stands for any unmatched identifier and brings in the general symbol. These lists
    // are kept by hand: an identifier added to a table is checked for drawing once it is added
    // here too.
    const char *types[] = {"DATA_USED_TO_TRACK_YOU", "DATA_LINKED_TO_YOU", "DATA_NOT_LINKED_TO_YOU", "unknown"};
    const char *categories[] = {"HEALTH_AND_FITNESS", "FINANCIAL_INFO",   "LOCATION",       "CONTACT_INFO", "CONTACTS",
                                "USER_CONTENT",       "BROWSING_HISTORY", "SEARCH_HISTORY", "IDENTIFIERS",  "PURCHASES",
                                "USAGE_DATA",         "DIAGNOSTICS",      "SENSITIVE_INFO", "OTHER",        "unknown"};
    // A null result from findSymbol means that the kit has no drawing for the name.
    for (const char *t : types)
        EXPECT_NE(kit::findSymbol(PrivacySymbols::type(id(t))), nullptr) << t;
    for (const char *c : categories)
        EXPECT_NE(kit::findSymbol(PrivacySymbols::category(id(c))), nullptr) << c;
}
