#pragma once

#include "devices/DeviceModel.h"
#include "devices/DeviceOrientation.h"

#include <QSizeF>
#include <QString>
#include <optional>

class AppleDeviceLibrary;

// A model in a state: orientation and, for the foldable Duo, unfolded or not.
// Everything but the three fields is computed at every call.
struct DeviceConfiguration {
    DeviceModel model;
    DeviceOrientation orientation = DeviceOrientation::portrait;
    bool duoOpen = false;

    // "<model id>-<orientation>-<true|false>", e.g. "duo-landscapeLeft-true".
    QString id() const;
    // The Duo's fold and orientation state, translated ("zugeklappt, hoch" ...).
    QString stateTitle() const;
    // Caption of the configuration for the canvas, inspector and device view.
    QString title() const;
    // Screen size in points, width and height swapped in landscape. Reads the
    // device geometry from the shared device library unless one is given.
    QSizeF screen() const;
    QSizeF screen(AppleDeviceLibrary &library) const;
    // Height of the status-bar area in points.
    double topInset() const;
    double topInset(AppleDeviceLibrary &library) const;
    // The Duo's assumption about which screenshot sets it shows; nothing for
    // other families.
    std::optional<QString> note() const;

    friend bool operator==(const DeviceConfiguration &a, const DeviceConfiguration &b)
    {
        return a.model.id == b.model.id && a.orientation == b.orientation && a.duoOpen == b.duoOpen;
    }
};

size_t qHash(const DeviceConfiguration &config, size_t seed = 0) noexcept;
