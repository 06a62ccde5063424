#pragma once

#include "devices/DeviceFamily.h"
#include "devices/EdgeInsetsF.h"
#include "devices/MediaPick.h"
#include "devices/SensorHousing.h"

#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>

// One selectable model: a group of devices whose screens look the same, or one
// of the two fixed models ("duo", "mac"). Equal and hashed by identifier
// alone, so a model keeps its identity across rebuilt lists and pickers.
struct DeviceModel {
    // Geometry used when no simulator data describe the model.
    struct Fallback {
        QSizeF pixels;           // portrait screen, pixels
        double scale = 1;        // pixels per point
        double cornerRadius = 0; // screen corners, points
        EdgeInsetsF bezel;       // drawn bezel around the screen, points
        double outerRadius = 0;  // corners of the drawn body
        SensorHousing sensor = SensorHousing::none;
    };

    QString id;
    DeviceFamily family = DeviceFamily::iPhone;
    QString name;
    QString size;
    std::optional<QString> simulatorName;
    Fallback fallback;
    QList<MediaPick> chain;
    std::optional<QString> shortName;
    QStringList members;

    friend bool operator==(const DeviceModel &a, const DeviceModel &b) { return a.id == b.id; }
};

size_t qHash(const DeviceModel &model, size_t seed = 0) noexcept;
