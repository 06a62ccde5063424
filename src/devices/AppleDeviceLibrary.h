#pragma once

#include "devices/AppleDevice.h"
#include "devices/ChromeSpec.h"
#include "devices/DeviceModel.h"
#include "devices/DeviceSpec.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <optional>

// The one reader and cache of Xcode's simulator device types and device hulls.
//
// The folders are the ones Xcode installs; a root folder, when given, is put
// in front of both (the shared library takes it from VITROLAN_XCODE_ROOT, for
// users who copied those folders from a Mac; tests make their own library over
// a fixture root). Missing or broken data is never an error: readers give
// nothing and callers take the built-in geometry.
//
// One rule holds for every number of the device data: a screen size, scale,
// pixel density, corner radius or hull measure outside DeviceBounds (NaN and
// the infinities included) makes the device type damaged, and the built-in
// data take its place; an optional entry that is absent or no number at all
// counts as missing. A property list nested deeper than device data ever are
// is damaged too, and a file name from the data that would leave its folder
// loads nothing.
class AppleDeviceLibrary {
public:
    static constexpr const char *kProfilesFolder = "/Library/Developer/CoreSimulator/Profiles/DeviceTypes";
    static constexpr const char *kChromeFolder = "/Library/Developer/DeviceKit/Chrome";

    explicit AppleDeviceLibrary(const QString &root = QString());
    AppleDeviceLibrary(const AppleDeviceLibrary &) = delete;
    AppleDeviceLibrary &operator=(const AppleDeviceLibrary &) = delete;

    // The process-wide instance, rooted at VITROLAN_XCODE_ROOT when set.
    static AppleDeviceLibrary &shared();

    // The simulator device types folder and the device hull folder.
    QString profilesURL() const { return m_profilesURL; }
    QString chromeURL() const { return m_chromeURL; }

    // The geometry of a model; never fails. The first call per model reads the
    // files with the lock held (a second caller waits and then finds the
    // cache); every later call is one look-up.
    AppleDevice device(const DeviceModel &model);

    // How many of the models take their geometry from Xcode. Measures (and so
    // caches) every one of them.
    int xcodeModelCount(const QList<DeviceModel> &models);

    // Every iPhone and iPad device type that the newest runtime still runs;
    // nothing when the folder cannot be listed or holds no usable device type.
    // Takes no lock and keeps nothing.
    std::optional<QList<DeviceSpec>> supportedSpecs() const;

    // The bezel and outer radius of a hull, with defaults; keeps nothing.
    Result<ChromeBorder, DamagedHull> chromeBorder(const QString &hullName) const;

private:
    std::optional<AppleDevice> loadFromXcode(const DeviceModel &model);
    Result<std::optional<ChromeSpec>, DamagedHull> chrome(const QString &hullName);
    QString hullFolder(const QString &hullName) const;

    const QString m_profilesURL;
    const QString m_chromeURL;
    // One plain lock guards both caches and is held through the file reads of
    // a miss, so each model's files are read once even when two threads ask.
    QMutex m_lock;
    QHash<QString, AppleDevice> m_cache;
    QHash<QString, ChromeSpec> m_chromeCache;
};
