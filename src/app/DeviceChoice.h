#pragma once

#include "devices/DeviceConfiguration.h"
#include "devices/DeviceFamily.h"
#include "devices/DeviceModel.h"
#include "devices/DeviceOrientation.h"

#include <QHash>
#include <QObject>
#include <QString>

// The device shown: its family, the model chosen within each family, the
// orientation and the Duo's fold state.
//
// `setFamily` and `setDuoOpen` are the user's actions (they adjust the
// orientation); `assignFamily` and `assignDuoOpen` only store. The model
// chosen within a family is replaced and announced even when equal.
class DeviceChoice : public QObject {
    Q_OBJECT
public:
    enum class Field { family, modelIDs, orientation, duoOpen };
    Q_ENUM(Field)

    // Each family starts on its first catalog model; a family without models
    // gets no entry and `currentModel` falls back for it.
    DeviceChoice();

    DeviceFamily family() const { return m_family; }
    void assignFamily(DeviceFamily family);
    DeviceOrientation orientation() const { return m_orientation; }
    void setOrientation(DeviceOrientation orientation);
    bool duoOpen() const { return m_duoOpen; }
    void assignDuoOpen(bool open);

    DeviceModel currentModel() const;
    DeviceConfiguration currentConfig() const;
    // The family, with the orientation its fold state implies.
    void setFamily(DeviceFamily family);
    // The model shown within the current family.
    void setModel(const QString &modelID);
    // Folds or unfolds the Duo; unfolded it lies in landscape.
    void setDuoOpen(bool open);
    // Each toggles between portrait and one landscape side; nothing on a Mac.
    void rotateLeft();
    void rotateRight();

Q_SIGNALS:
    // Once for each field whose value changed.
    void changed(DeviceChoice::Field field);

private:
    DeviceFamily m_family = DeviceFamily::iPhone;
    QHash<DeviceFamily, QString> m_modelIDs;
    DeviceOrientation m_orientation = DeviceOrientation::portrait;
    bool m_duoOpen = false;
};
