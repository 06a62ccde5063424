#pragma once

#include <QString>

#include <optional>

// One line of an information row's detail: an optional title above the
// text, an optional trailing text beside it.
//
// Equality is field by field; an absent optional equals only an absent one
// (so a missing and an empty trailing text differ), and texts compare as
// canonically equivalent Unicode (a precomposed "é" equals "e" + U+0301).
// The hash agrees with that equality.
struct DetailLine {
    std::optional<QString> title;
    QString text;
    std::optional<QString> trailing;

    bool operator==(const DetailLine &other) const;
};

size_t qHash(const DetailLine &line, size_t seed = 0);
