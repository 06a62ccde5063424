#pragma once

#include "kit/View.h"
#include "mac/MacScope.h"

// More by the developer: the first six other apps in two columns, at the
// phone's small text size; the head's link opens the developer's page.
struct MacMoreBySection {
    kit::View view(const MacScope &s) const;

    // The other apps shown (the first six) and which of them end a column.
    static int moreByCount(int appCount) { return appCount < 6 ? appCount : 6; }
    static bool moreByLast(int position, int appCount) { return position >= moreByCount(appCount) - 2; }
};
