#pragma once

#include <QString>
#include <optional>

class JsonObjectReader;

// A wrapped text (the description, the editors' notes).
struct TextBlock {
    std::optional<QString> standard;

    bool operator==(const TextBlock &) const = default;
    static bool decodeFields(JsonObjectReader &in, TextBlock &out);
};

size_t qHash(const TextBlock &text, size_t seed = 0) noexcept;

// The store editors' award.
struct EditorialBadge {
    std::optional<QString> nameForDisplay;

    static bool decodeFields(JsonObjectReader &in, EditorialBadge &out);
};
