#pragma once

#include "devices/DeviceConfiguration.h"
#include "devices/DeviceFamily.h"
#include "devices/DeviceModel.h"

#include <QList>
#include <QString>
#include <QStringList>

// The one list of selectable models (the media chains they walk are in
// MediaChains). Every list is made once, at first use, by a thread-safe one-time
// construction (function-local statics), and never changes afterwards; the
// generated model texts therefore keep the interface language of that moment.
namespace DeviceCatalog {

// The grouped models (largest screen first), then the Duo, then the Mac.
const QList<DeviceModel> &models();
// The models of one family, in list order.
QList<DeviceModel> models(DeviceFamily family);
// The model with exactly this identifier, else the first model of the list.
DeviceModel model(const QString &id);
// The configurations shown side by side in the model comparison.
QList<DeviceConfiguration> comparisonConfigurations(DeviceFamily family);

// The two fixed models.
DeviceModel duoModel();
DeviceModel macModel();

// The same rules over a given list, for callers and tests that build their
// own (the functions above apply them to models()).
QList<DeviceModel> withFixedModels(QList<DeviceModel> grouped);
QList<DeviceModel> modelsIn(const QList<DeviceModel> &list, DeviceFamily family);
// An empty list (never made by withFixedModels) gives the Duo.
DeviceModel modelIn(const QList<DeviceModel> &list, const QString &id);
QList<DeviceConfiguration> comparisonConfigurationsIn(const QList<DeviceModel> &list, DeviceFamily family);

} // namespace DeviceCatalog
