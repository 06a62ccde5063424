#pragma once

#include "catalog/RelatedItem.h"
#include "kit/View.h"
#include "page/StoreStrings.h"

#include <QStringView>
#include <functional>
#include <optional>

// One row of the developer's other apps: icon, name and subtitle, and the
// price or get capsule, with a separator under every row but a column's
// last. When the row is crowded the capsule's label shrinks (to half size)
// first, then the subtitle and the name are cut, the name never inside its
// first word; above the default text size the name may take two lines.
struct OtherAppRow {
    RelatedItem app;
    StoreStrings strings{true};
    bool last = false;
    // The row's width when the caller knows it: a name whose first word and a
    // capsule at half size do not both fit then shrinks, and at last the
    // capsule's label is cut.
    std::optional<double> width;

    kit::View view() const;

    static constexpr double height = 84;
    // Where the separator starts: under the text, past icon and gap.
    static constexpr double separatorInset = 76;

    // The "ios" platform data, else the first platform listed, else none.
    static std::optional<RelatedItem::Attributes::Platform> platform(const RelatedItem &app);
    // The first buy offer's formatted price when it costs something, else
    // "Laden" / "Get".
    static QString priceLabel(const RelatedItem &app, const StoreStrings &strings);

    // The name and subtitle keep at least this much of the row.
    static constexpr double nameMinWidth = 72;
    // The least width of the name's column: its first word whole (with the
    // ellipsis after it when the name is one line and has more words).
    static double nameLeastWidth(const QString &name, const std::function<double(QStringView)> &width, bool oneLine);

    static constexpr double capsuleMinWidth = 74;
    // How a crowded row shares `room` (its width less icon, gaps and spacer)
    // between the name's least width `name` and a capsule `capsuleHalf` wide
    // with its label at half size: first the name shrinks down to
    // nameComfortScale, then the capsule narrows to capsuleMinWidth (its
    // label cut), then the name shrinks down to nameLeastScale.
    struct Share {
        double nameScale = 1;
        double capsuleWidth = 0; // the capsule's least width
    };
    static constexpr double nameComfortScale = 0.75;
    static constexpr double nameLeastScale = 0.5;
    static Share share(double room, double name, double capsuleHalf);
};
