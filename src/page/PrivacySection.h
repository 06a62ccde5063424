#pragma once

#include "catalog/PrivacyInfo.h"
#include "kit/View.h"
#include "page/PageScope.h"
#include "page/StoreStrings.h"

#include <QList>
#include <QString>
#include <functional>

// App privacy: an introduction naming the developer, one card per declared
// privacy type with its data categories, and a closing note.
struct PrivacySection {
    QList<PrivacyInfo::PrivacyType> types;
    // The introduction, already naming the seller.
    QString intro;
    StoreStrings strings{true};
    std::function<void()> open;

    kit::View view(const PageScope &s) const;

    // The closing note's sentence, ending in the blank before its link;
    // every device's page shows the same one.
    static QString footnote(const StoreStrings &strings);

    static constexpr double cardRadius = 22;
    static constexpr double cardVerticalPadding = 18;
    static constexpr double cardHorizontalPadding = 16;
    static constexpr double cardSpacing = 16;
};
