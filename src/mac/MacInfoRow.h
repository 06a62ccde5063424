#pragma once

#include "kit/View.h"
#include "mac/MacScope.h"
#include "page/PageData.h"

#include <QList>
#include <QString>
#include <utility>

// The info row under the header: rating, award, age, chart, developer,
// language and size in cells of equal width; a missing fact drops its cell.
struct MacInfoRow {
    kit::View view(const MacScope &s) const;

    // One cell of the row, as texts.
    enum class CellKind { rating, award, age, chart, developer, language, size };
    struct InfoCell {
        CellKind kind = CellKind::developer;
        QString title;
        QString value;  // rating, age, chart, language, size; the award's name
        QString bottom; // empty for the rating (stars)
        bool operator==(const InfoCell &) const = default;
    };
    static QList<InfoCell> infoCells(const PageData &data);
    // "45,3 MB" gives ("45,3", "MB"); a text without blank is all value.
    static std::pair<QString, QString> splitSize(const QString &sizeText);

    static kit::View infoCell(const MacScope &s, const InfoCell &cell);
};
