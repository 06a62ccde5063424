#pragma once

#include "kit/View.h"
#include "page/InformationRows.h"
#include "page/PageScope.h"

// One link row at the foot of the information section: a blue title and
// symbol. A tap opens the row's address through the page's open-address
// action, and only when it is a web address; the pointer shows the address.
struct InformationLinkRow {
    InformationRows::LinkRow row;

    kit::View view(const PageScope &s) const;

    static constexpr double height = 40;
};
