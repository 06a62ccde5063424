#pragma once

#include "kit/View.h"
#include "page/IOSTextSize.h"
#include "page/PageData.h"

#include <QList>
#include <QString>
#include <utility>

// The strip of small info cells under the hero block: ratings, age,
// category, developer, language and size, with thin separators between.
struct InfoCarousel {
    PageData data;
    // The page's side margin; the row is inset by 8 less.
    double margin = 20;

    kit::View view() const;

    enum class CellKind { ratings, age, category, developer, language, size };
    // One cell's texts; the view turns them into caption, value and bottom.
    struct Cell {
        CellKind kind = CellKind::developer;
        QString caption;
        QString value;  // empty for the category (an icon) and the developer (a symbol)
        QString bottom; // empty for the ratings (stars)
        double rating = 0;
        bool operator==(const Cell &) const = default;
    };

    static constexpr double height = 85;
    static constexpr double minimumCellWidth = 106;
    static constexpr double cellPadding = 2;
    static constexpr double dividerWidth = 0.5;
    // The least room between the texts of two neighbouring cells.
    static constexpr double minimumTextGap = 8;

    // The cells shown for a product, in order; the developer is always there.
    static QList<Cell> cells(const PageData &data);
    // A cell's outer width for the width its three lines need.
    static double cellWidth(double contentWidth);
    // The room on each side of the separator between two cells whose lines
    // need `leadingContent` and `trailingContent`: none while the narrower
    // one's margins inside the least cell width keep the texts 8 pt apart,
    // else what makes up the difference.
    static double dividerInset(double leadingContent, double trailingContent);
    // The values' font: the text size's title style, but never larger than at
    // the default size (the value row has one fixed height).
    static kit::Font valueFontAt(IOSTextSize size);
    // A size text split at its first blank: number and unit.
    static std::pair<QString, QString> splitSize(const QString &sizeText);
    // The upper-case ISO code of a language name written in `locale`
    // ("Deutsch" in "de_DE" gives "DE"), else its first two letters.
    static QString languageCode(const QString &name, const QString &locale);
};
