#pragma once

#include "kit/View.h"
#include "page/PageScope.h"
#include "page/StoreStrings.h"

#include <QString>
#include <functional>

// The developer's name over "Entwicklungsteam" / "Developer" with a chevron;
// on an interactive page a tap opens the developer's page.
struct DeveloperRow {
    QString developer;
    StoreStrings strings{true};
    std::function<void()> open;

    kit::View view(const PageScope &s) const;
};
