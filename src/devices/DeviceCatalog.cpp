/*
 * Appends two hand-written models to the groups that DeviceGrouping derives, and answers queries
 * by family and by identifier on the resulting list. The functions without a list argument pass
 * models() to their counterparts ending in "In", which hold the actual rules. Results are returned
 * as new lists or values, so callers cannot change the shared list through them.
 */
#include "devices/DeviceCatalog.h"

#include "devices/DeviceGrouping.h"
#include "devices/MediaChains.h"

namespace DeviceCatalog {

DeviceModel duoModel()
{
    DeviceModel model;
    model.id = QStringLiteral("duo");
    model.family = DeviceFamily::duo;
    model.name = QStringLiteral("iPhone Duo");
    model.size = QStringLiteral("Duo");
    model.simulatorName = QStringLiteral("iPhone Duo");
    model.fallback =
        DeviceModel::Fallback{QSizeF(1398, 2034), 3, 59, EdgeInsetsF{14, 26, 14, 22}, 80, SensorHousing::dynamicIsland};
    // The folded chain; the unfolded Duo walks MediaChains::duoInnerChain() instead.
    model.chain = MediaChains::duoOuterChain();
    return model;
}

DeviceModel macModel()
{
    DeviceModel model;
    model.id = QStringLiteral("mac");
    model.family = DeviceFamily::mac;
    model.name = QStringLiteral("Mac App Store");
    model.size = QStringLiteral("Mac");
    model.fallback = DeviceModel::Fallback{QSizeF(1280, 800), 1, 10, EdgeInsetsF{}, 10, SensorHousing::none};
    // The Mac's own pick leads, and the iPad and iPhone chains follow it in that order.
    model.chain = MediaChains::picks({QStringLiteral("mac")}) + MediaChains::iPadLarge() + MediaChains::iPhoneLarge();
    return model;
}

QList<DeviceModel> withFixedModels(QList<DeviceModel> grouped)
{
    grouped.append(duoModel());
    grouped.append(macModel());
    return grouped;
}

const QList<DeviceModel> &models()
{
    // The first call runs the whole grouping, including its access to the shared device library.
    // Nothing reached from this initializer may call models() again, because re-entering the
    // initialization of a function-local static is undefined.
    static const QList<DeviceModel> list = withFixedModels(DeviceGrouping::models());
    return list;
}

QList<DeviceModel> modelsIn(const QList<DeviceModel> &list, DeviceFamily family)
{
    QList<DeviceModel> result;
    for (const DeviceModel &model : list) {
        if (model.family == family)
            result.append(model);
    }
    return result;
}

DeviceModel modelIn(const QList<DeviceModel> &list, const QString &id)
{
    for (const DeviceModel &model : list) {
        if (model.id == id)
            return model;
    }
    // An unknown identifier gets a substitute instead of an error, so a caller that needs to know
    // whether it exists must compare the id of the returned model.
    return list.isEmpty() ? duoModel() : list.first();
}

QList<DeviceConfiguration> comparisonConfigurationsIn(const QList<DeviceModel> &list, DeviceFamily family)
{
    const QList<DeviceModel> members = modelsIn(list, family);
    QList<DeviceConfiguration> result;
    if (family == DeviceFamily::duo) {
        if (members.isEmpty())
            return result;
        // Only the first Duo is used. The reference stays valid because members is const and
        // outlives the appends.
        const DeviceModel &duo = members.first();
        // One model gives four entries, the folded states before the unfolded ones; landscape is
        // landscapeRight when folded but landscapeLeft when unfolded.
        result.append({duo, DeviceOrientation::portrait, false});
        result.append({duo, DeviceOrientation::landscapeRight, false});
        result.append({duo, DeviceOrientation::landscapeLeft, true});
        result.append({duo, DeviceOrientation::portrait, true});
        return result;
    }
    for (const DeviceModel &model : members)
        result.append({model, DeviceOrientation::portrait, false});
    return result;
}

QList<DeviceModel> models(DeviceFamily family)
{
    return modelsIn(models(), family);
}

DeviceModel model(const QString &id)
{
    return modelIn(models(), id);
}

QList<DeviceConfiguration> comparisonConfigurations(DeviceFamily family)
{
    return comparisonConfigurationsIn(models(), family);
}

} // namespace DeviceCatalog
