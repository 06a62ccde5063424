#pragma once

#include "catalog/RelatedItem.h"
#include "kit/View.h"
#include "page/PageScope.h"
#include "page/StoreStrings.h"

#include <QList>
#include <QString>
#include <functional>

// More by the developer: the title (opening the developer's page) over a
// horizontally scrolling strip of columns of the other apps' rows.
struct MoreBySection {
    QList<RelatedItem> apps;
    QString developer;
    StoreStrings strings{true};
    double columnWidth = 0;
    std::function<void()> openDeveloper;

    kit::View view(const PageScope &s) const;

    static constexpr double columnGap = 16;
};
