/*
 * Keeps the current family, one model id per family, the orientation and the fold state, and
 * signals changes field by field. The user actions are built from the plain setters, so one action
 * can emit two signals. Configurations are assembled from these fields at each read.
 */
#include "app/DeviceChoice.h"

#include "app/Replace.h"
#include "devices/DeviceCatalog.h"

#include <algorithm>

DeviceChoice::DeviceChoice()
{
    // This is the first use of the device catalog, which reads the device
    // data once.
    const QList<DeviceModel> &models = DeviceCatalog::models();
    for (DeviceFamily family : DeviceFamilies::all()) {
        const auto first =
            std::find_if(models.cbegin(), models.cend(), [family](const DeviceModel &m) { return m.family == family; });
        if (first != models.cend())
            m_modelIDs.insert(family, first->id);
    }
}

void DeviceChoice::assignFamily(DeviceFamily family)
{
    if (replace(m_family, family))
        Q_EMIT changed(Field::family);
}

void DeviceChoice::setOrientation(DeviceOrientation orientation)
{
    if (replace(m_orientation, orientation))
        Q_EMIT changed(Field::orientation);
}

void DeviceChoice::assignDuoOpen(bool open)
{
    if (replace(m_duoOpen, open))
        Q_EMIT changed(Field::duoOpen);
}

DeviceModel DeviceChoice::currentModel() const
{
    QString id = m_modelIDs.value(m_family);
    // A family without an entry falls back to the first model the catalog lists for it; the map
    // itself is left unchanged.
    if (!m_modelIDs.contains(m_family)) {
        const QList<DeviceModel> models = DeviceCatalog::models(m_family);
        if (!models.isEmpty())
            id = models.first().id;
    }
    return DeviceCatalog::model(id);
}

DeviceConfiguration DeviceChoice::currentConfig() const
{
    // The stored orientation and fold state stay as they are: switching back
    // to the family brings them back.
    DeviceConfiguration config;
    config.model = currentModel();
    // Only the result is masked: with landscapeLeft and an open Duo stored, a Mac still reads as
    // portrait and not open.
    config.orientation = m_family == DeviceFamily::mac ? DeviceOrientation::portrait : m_orientation;
    config.duoOpen = m_family == DeviceFamily::duo && m_duoOpen;
    return config;
}

void DeviceChoice::setFamily(DeviceFamily family)
{
    // The family signal goes out before the orientation is adjusted, so a directly connected
    // listener can still see the previous orientation.
    assignFamily(family);
    // The unfolded Duo lies on its side; everything else starts upright.
    const bool openDuo = family == DeviceFamily::duo && m_duoOpen;
    setOrientation(openDuo ? DeviceOrientation::landscapeLeft : DeviceOrientation::portrait);
}

void DeviceChoice::setModel(const QString &modelID)
{
    // The id is filed under the current family without a catalog check, so change the family first
    // when both change.
    m_modelIDs.insert(m_family, modelID);
    Q_EMIT changed(Field::modelIDs);
}

void DeviceChoice::setDuoOpen(bool open)
{
    assignDuoOpen(open);
    // The orientation is one field shared by the families, so this turns whichever family is
    // current.
    setOrientation(open ? DeviceOrientation::landscapeLeft : DeviceOrientation::portrait);
}

void DeviceChoice::rotateLeft()
{
    if (m_family == DeviceFamily::mac)
        return;
    // From landscapeRight this returns to portrait instead of going on to landscapeLeft; reaching
    // the other side takes two calls.
    setOrientation(m_orientation == DeviceOrientation::portrait ? DeviceOrientation::landscapeLeft : DeviceOrientation::portrait);
}

void DeviceChoice::rotateRight()
{
    if (m_family == DeviceFamily::mac)
        return;
    setOrientation(m_orientation == DeviceOrientation::portrait ? DeviceOrientation::landscapeRight
                                                                : DeviceOrientation::portrait);
}
