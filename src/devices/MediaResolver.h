#pragma once

#include "catalog/Product.h"
#include "devices/DeviceConfiguration.h"
#include "devices/MediaChoice.h"

#include <QString>

// Decides which of an app's uploaded screenshot sets a device shows: the
// platform, the variant's media, then the first entry of the device's chain
// of media keys that has screenshots of the required size.
namespace MediaResolver {

// Never fails: missing platform data, a missing variant and missing
// screenshots are reported in the choice (absent platform key and pick, steps
// with found false, notes in the interface language of this moment). Pure;
// safe on any thread.
MediaChoice resolve(const Product &product, const DeviceConfiguration &config, const QString &variantID);

} // namespace MediaResolver
