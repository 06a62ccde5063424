#pragma once

#include "catalog/Product.h"
#include "devices/DeviceConfiguration.h"
#include "devices/MediaChoice.h"

#include <QString>
#include <optional>

// One device tile of the canvas: the configuration to lay the page out for,
// the product to draw (none while it loads), the screenshot set the store
// delivers for that configuration, and the tile's caption. Made anew from the
// model's fields at every read, never stored.
struct CanvasItem {
    // Unique within one list: the configuration's id, or the language tag in
    // the language comparison.
    QString id;
    DeviceConfiguration config;
    std::optional<Product> product;
    // Present exactly when `product` is: the media choice for `config` and the
    // model's current variant.
    std::optional<MediaChoice> choice;
    QString caption;
};
