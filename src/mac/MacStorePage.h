#pragma once

#include "catalog/Product.h"
#include "devices/MediaChoice.h"
#include "kit/View.h"

// The whole Mac store page inside a Mac window, with its 220-point sidebar.
// For now a plain titled screen: the sidebar and the app's name. With
// fullLength it takes the screen width at its natural height and draws its
// contents in their still form, else it fills the screen.
struct MacStorePage {
    Product product;
    MediaChoice choice;
    bool fullLength = false;

    kit::View view() const;

    static constexpr double sidebarWidth = 220;
};
