#pragma once

#include "kit/View.h"
#include "page/PageData.h"
#include "page/PageMetrics.h"

#include <QList>
#include <QString>
#include <optional>

// The sub-page "Versionsverlauf" / "Version History": every version as the
// catalog lists it (newest first, neither sorted nor cut), each with its
// number, its release date relative to now and its notes folded to three
// lines. Hairlines between the rows; none under the last.
struct VersionHistoryPage {
    PageData data;
    PageMetrics metrics;

    // One row as drawn; rows are identified by their position.
    struct Row {
        QString version;              // empty when the entry has none
        std::optional<QString> date;  // only for an entry whose date parses
        std::optional<QString> notes; // only for non-empty notes
        bool separator = false;       // every row but the last
        bool operator==(const Row &) const = default;
    };
    static QList<Row> rows(const PageData &data);

    // The width the notes wrap in: the content width less both margins.
    static double notesWidth(const PageMetrics &metrics);

    static constexpr double rowPadding = 14;
    static constexpr double rowSpacing = 6;
    static constexpr double noteLines = 3;

    kit::View view() const;
};
