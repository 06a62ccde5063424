#pragma once

#include "devices/ChromeSpec.h"
#include "devices/DeviceImage.h"
#include "devices/DeviceModel.h"
#include "devices/SensorHousing.h"

#include <QSizeF>
#include <QString>
#include <optional>

// The measured geometry of one model: from its simulator device type when
// Xcode's data could be read, else from the model's built-in fallback.
struct AppleDevice {
    enum class Source { xcode, builtIn };

    QSizeF pixels;    // portrait screen, pixels
    double scale = 1; // pixels per point, always positive and finite
    std::optional<int> ppi;
    double cornerRadius = 0;
    std::optional<QString> modelIdentifier;   // hardware model, e.g. "iPhone17,2"
    std::optional<DeviceImage> mask;          // screen mask
    std::optional<DeviceImage> secondaryMask; // first other PDF (the unfolded Duo's mask)
    std::optional<DeviceImage> sensorBar;     // sensor housing image
    SensorHousing sensor = SensorHousing::none;
    std::optional<ChromeSpec> chrome; // hull
    Source source = Source::builtIn;

    // The model's built-in geometry: no density, identifier, images or hull.
    static AppleDevice fromFallback(const DeviceModel &model);
};
