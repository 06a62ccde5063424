#pragma once

#include "kit/View.h"
#include "mac/MacScope.h"

#include <QString>
#include <QUrl>

// The description clamped to three lines beside a side column: the
// developer's name (opening the developer's page) and the links to the
// website and the support page where the product gives web addresses.
struct MacDescriptionSection {
    kit::View view(const MacScope &s) const;

    static kit::View sideLink(const MacScope &s, const QString &title, const QString &symbol, const QUrl &url);
};
