#include "devices/AppleDeviceLibrary.h"

#include "devices/DeviceBounds.h"
#include "devices/PropertyList.h"
#include "devices/XcodeValue.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString kSimDeviceTypeSuffix = QStringLiteral(".simdevicetype");
// Pixel density of current iPhones; taken when a device type gives none.
constexpr int kDefaultPpi = 460;

QString joined(const QString &root, const char *folder)
{
    return QDir::cleanPath(root + QString::fromLatin1(folder));
}

// A number that is a whole, positive int (a real like 1320.0 counts).
std::optional<int> positiveWholeNumber(const QVariant &value)
{
    if (!XcodeValue::isNumber(value))
        return std::nullopt;
    const auto number = XcodeValue::number(value);
    if (!number || *number <= 0 || *number != std::trunc(*number) || *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*number);
}

// A number kind only: the device type list takes no numeric texts.
std::optional<double> strictNumeric(const QVariant &value)
{
    return XcodeValue::isNumber(value) ? XcodeValue::numeric(value) : std::nullopt;
}

// An entry the device type may leave out: absent, or of a kind that is no
// number, it is missing and the caller's default applies; a number that
// `sane` refuses (NaN and the infinities included) is damage.
template <typename Sane> bool damaged(const std::optional<double> &entry, Sane sane)
{
    return entry && !sane(*entry);
}

// The dictionaries of one simulator device type.
struct DeviceTypeFiles {
    QVariantMap capabilities; // the "capabilities" entry of capabilities.plist
    QVariantMap profile;      // the root of profile.plist
};

std::optional<DeviceTypeFiles> readDeviceType(const QString &resources)
{
    const auto capabilitiesRoot = PropertyList::read(resources + QStringLiteral("/capabilities.plist"));
    const auto capabilitiesFile = capabilitiesRoot ? XcodeValue::map(*capabilitiesRoot) : std::nullopt;
    const auto capabilities =
        capabilitiesFile ? XcodeValue::map(capabilitiesFile->value(QStringLiteral("capabilities"))) : std::nullopt;
    if (!capabilities)
        return std::nullopt;
    const auto profileRoot = PropertyList::read(resources + QStringLiteral("/profile.plist"));
    const auto profile = profileRoot ? XcodeValue::map(*profileRoot) : std::nullopt;
    if (!profile)
        return std::nullopt;
    return DeviceTypeFiles{*capabilities, *profile};
}

// The last non-empty part of a text split at `separator`.
std::optional<QString> lastPart(const QVariant &value, QChar separator)
{
    const auto text = XcodeValue::text(value);
    if (!text)
        return std::nullopt;
    const QStringList parts = text->split(separator, Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return std::nullopt;
    return parts.last();
}

// Optional decimal digits with a sign, nothing else.
std::optional<int> decimalInteger(const QString &text)
{
    bool ok = false;
    const int value = QLocale::c().toInt(text, &ok);
    if (!ok || text.trimmed() != text)
        return std::nullopt;
    return value;
}

struct ListedSpec {
    DeviceSpec spec;
    std::optional<double> maxRuntime;
};

} // namespace

AppleDeviceLibrary::AppleDeviceLibrary(const QString &root)
    : m_profilesURL(joined(root, kProfilesFolder)), m_chromeURL(joined(root, kChromeFolder))
{
}

AppleDeviceLibrary &AppleDeviceLibrary::shared()
{
    static AppleDeviceLibrary library(qEnvironmentVariable("VITROLAN_XCODE_ROOT"));
    return library;
}

QString AppleDeviceLibrary::hullFolder(const QString &hullName) const
{
    const auto folder = XcodeValue::fileIn(m_chromeURL, hullName + QStringLiteral(".devicechrome"));
    return folder ? *folder + QStringLiteral("/Contents/Resources") : QString();
}

AppleDevice AppleDeviceLibrary::device(const DeviceModel &model)
{
    QMutexLocker lock(&m_lock);
    const auto cached = m_cache.constFind(model.id);
    if (cached != m_cache.constEnd())
        return *cached;
    AppleDevice device = loadFromXcode(model).value_or(AppleDevice::fromFallback(model));
    m_cache.insert(model.id, device);
    return device;
}

int AppleDeviceLibrary::xcodeModelCount(const QList<DeviceModel> &models)
{
    int count = 0;
    for (const DeviceModel &model : models) {
        if (device(model).source == AppleDevice::Source::xcode)
            ++count;
    }
    return count;
}

std::optional<AppleDevice> AppleDeviceLibrary::loadFromXcode(const DeviceModel &model)
{
    // 1. The device type's resource folder.
    if (!model.simulatorName)
        return std::nullopt;
    const auto typeFolder = XcodeValue::fileIn(m_profilesURL, *model.simulatorName + kSimDeviceTypeSuffix);
    if (!typeFolder)
        return std::nullopt;
    const QString resources = *typeFolder + QStringLiteral("/Contents/Resources");

    // 2. Both property lists and the screen dimensions are required.
    const std::optional<DeviceTypeFiles> files = readDeviceType(resources);
    if (!files)
        return std::nullopt;
    const auto screen = XcodeValue::map(files->capabilities.value(QStringLiteral("ScreenDimensionsCapability")));
    if (!screen)
        return std::nullopt;
    const auto width = XcodeValue::numeric(screen->value(QStringLiteral("main-screen-width")));
    const auto height = XcodeValue::numeric(screen->value(QStringLiteral("main-screen-height")));
    const auto scale = XcodeValue::numeric(screen->value(QStringLiteral("main-screen-scale")));
    if (!width || !height || !scale || !DeviceBounds::saneScreen(*width, *height, *scale))
        return std::nullopt;
    // 3. Density and corner radius may be left out, but not be absurd.
    const auto pitch = XcodeValue::numeric(screen->value(QStringLiteral("main-screen-pitch")));
    const auto radius = XcodeValue::numeric(files->capabilities.value(QStringLiteral("DeviceCornerRadius")));
    if (damaged(pitch, DeviceBounds::sanePitch)
        || damaged(radius, [&](double r) { return DeviceBounds::saneRadius(r, *width, *height, *scale); }))
        return std::nullopt;
    // 4. The hull, named by the last part of its identifier; a damaged one
    // damages the device type. It joins the device last (step 10).
    std::optional<ChromeSpec> hull;
    if (const auto hullName = lastPart(files->profile.value(QStringLiteral("chromeIdentifier")), QLatin1Char('.'))) {
        auto read = chrome(*hullName);
        if (!read)
            return std::nullopt;
        hull = std::move(read).value();
    }

    // 5. Mask and sensor names; every other PDF, sorted, for the second mask.
    const auto maskName = XcodeValue::text(files->profile.value(QStringLiteral("framebufferMask")));
    const auto sensorName = XcodeValue::text(files->profile.value(QStringLiteral("sensorBarImage")));
    QStringList others;
    for (const QString &file : QDir(resources).entryList(QDir::Files)) {
        if (!file.endsWith(QLatin1String(".pdf")))
            continue;
        const QString name = file.chopped(4);
        if (name != maskName && name != sensorName)
            others.append(name);
    }
    std::sort(others.begin(), others.end());

    auto image = [&](const std::optional<QString> &name) -> std::optional<DeviceImage> {
        if (!name)
            return std::nullopt;
        const auto path = XcodeValue::fileIn(resources, *name + QStringLiteral(".pdf"));
        return path ? DeviceImage::fromPdf(*path) : std::nullopt;
    };

    AppleDevice device;
    device.pixels = QSizeF(*width, *height);
    device.scale = *scale;
    // 6. Density truncated toward zero.
    if (pitch)
        device.ppi = int(std::trunc(*pitch));
    // 7. The corner radius, the model's own where the device type has none,
    // and the model identifier.
    device.cornerRadius = radius.value_or(model.fallback.cornerRadius);
    device.modelIdentifier = XcodeValue::text(files->profile.value(QStringLiteral("modelIdentifier")));
    // 8. Images.
    device.mask = image(maskName);
    device.secondaryMask = others.isEmpty() ? std::nullopt : image(others.first());
    device.sensorBar = image(sensorName);
    // 9. The sensor follows the name in the profile, not whether its image loads.
    if (!sensorName) {
        device.sensor = SensorHousing::none;
    } else {
        const QVariant island = files->capabilities.value(QStringLiteral("DeviceSupportsDynamicIsland"));
        device.sensor = XcodeValue::isBool(island) && island.toBool() ? SensorHousing::dynamicIsland : SensorHousing::notch;
    }
    // 10. The hull of step 4.
    device.chrome = std::move(hull);
    device.source = AppleDevice::Source::xcode;
    return device;
}

Result<std::optional<ChromeSpec>, DamagedHull> AppleDeviceLibrary::chrome(const QString &hullName)
{
    // Runs inside device() with the lock held; it must not take it again.
    const auto cached = m_chromeCache.constFind(hullName);
    if (cached != m_chromeCache.constEnd())
        return std::optional<ChromeSpec>(*cached);
    const QString folder = hullFolder(hullName);
    if (folder.isEmpty())
        return std::optional<ChromeSpec>();
    // A failed read is not remembered: the next request reads the disk again.
    auto spec = ChromeSpec::read(folder);
    if (spec && *spec)
        m_chromeCache.insert(hullName, **spec);
    return spec;
}

Result<ChromeBorder, DamagedHull> AppleDeviceLibrary::chromeBorder(const QString &hullName) const
{
    // An empty or unusable name reads no file and gets the defaults.
    return ChromeBorder::read(hullFolder(hullName));
}

std::optional<QList<DeviceSpec>> AppleDeviceLibrary::supportedSpecs() const
{
    // 1. An unlistable folder means no simulator data at all.
    const QDir folder(m_profilesURL);
    if (!folder.exists() || !QFileInfo(m_profilesURL).isReadable())
        return std::nullopt;

    QList<ListedSpec> listed;
    for (const QString &entry : folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name)) {
        // 2. Every check below skips the entry when it fails.
        if (!entry.endsWith(kSimDeviceTypeSuffix))
            continue;
        const std::optional<DeviceTypeFiles> files =
            readDeviceType(m_profilesURL + QLatin1Char('/') + entry + QStringLiteral("/Contents/Resources"));
        if (!files)
            continue;
        const QVariant familyIDs = files->profile.value(QStringLiteral("supportedProductFamilyIDs"));
        if (familyIDs.typeId() != QMetaType::QVariantList)
            continue;
        bool allIntegers = true;
        bool phoneOrTablet = false;
        for (const QVariant &id : familyIDs.toList()) {
            if (id.typeId() != QMetaType::LongLong) {
                allIntegers = false;
                break;
            }
            phoneOrTablet = phoneOrTablet || id.toLongLong() == 1 || id.toLongLong() == 2;
        }
        if (!allIntegers || !phoneOrTablet)
            continue;
        const auto screen = XcodeValue::map(files->capabilities.value(QStringLiteral("ScreenDimensionsCapability")));
        if (!screen)
            continue;
        const auto width = positiveWholeNumber(screen->value(QStringLiteral("main-screen-width")));
        const auto height = positiveWholeNumber(screen->value(QStringLiteral("main-screen-height")));
        const QVariant scaleValue = screen->value(QStringLiteral("main-screen-scale"));
        const auto scale = strictNumeric(scaleValue);
        if (!width || !height || !scale || !DeviceBounds::saneScreen(*width, *height, *scale))
            continue;
        const auto pitch = strictNumeric(screen->value(QStringLiteral("main-screen-pitch")));
        const auto radius = strictNumeric(files->capabilities.value(QStringLiteral("DeviceCornerRadius")));
        if (damaged(pitch, DeviceBounds::sanePitch)
            || damaged(radius, [&](double r) { return DeviceBounds::saneRadius(r, *width, *height, *scale); }))
            continue;
        const QString name = entry.chopped(kSimDeviceTypeSuffix.size());
        if (!name.startsWith(QLatin1String("iPhone")) && !name.startsWith(QLatin1String("iPad")))
            continue;
        const auto border = chromeBorder(
            lastPart(files->profile.value(QStringLiteral("chromeIdentifier")), QLatin1Char('.')).value_or(QString()));
        if (!border)
            continue;

        // 3. The device record, with defaults for what the device type leaves out.
        DeviceSpec spec;
        spec.name = name;
        spec.pad = name.startsWith(QLatin1String("iPad"));
        spec.w = *width;
        spec.h = *height;
        spec.scale = *scale;
        // A pitch with a fraction is no integer; the default takes its place.
        spec.ppi = pitch && *pitch == std::trunc(*pitch) ? int(*pitch) : kDefaultPpi;
        spec.radius = radius.value_or(0);
        const QVariant island = files->capabilities.value(QStringLiteral("DeviceSupportsDynamicIsland"));
        spec.island = XcodeValue::isBool(island) && island.toBool();
        const auto sensorPart = lastPart(files->profile.value(QStringLiteral("sensorBarImage")), QLatin1Char('_'));
        spec.sensorClass = sensorPart ? decimalInteger(*sensorPart).value_or(0) : 0;
        spec.mask = XcodeValue::text(files->profile.value(QStringLiteral("framebufferMask"))).value_or(QString());
        spec.minRuntime = XcodeValue::version(files->profile.value(QStringLiteral("minRuntimeVersion"))).value_or(0);
        spec.bezel = border->bezel;
        spec.outerRadius = border->radius;
        listed.append(ListedSpec{spec, XcodeValue::version(files->profile.value(QStringLiteral("maxRuntimeVersion")))});
    }

    // 4. No usable device type: no simulator data.
    if (listed.isEmpty())
        return std::nullopt;

    // 5. Keep what the newest runtime's major version still runs.
    double newest = 0;
    for (const ListedSpec &entry : listed)
        newest = std::max(newest, entry.spec.minRuntime);
    const double floorVersion = std::floor(newest);
    QList<DeviceSpec> result;
    for (const ListedSpec &entry : listed) {
        if (!entry.maxRuntime || *entry.maxRuntime >= floorVersion)
            result.append(entry.spec);
    }
    return result;
}
