/*
 * Derives identifiers, captions and layout measures from a model plus its orientation and fold
 * state. The measures come from the device library, except where the unfolded Duo or a whole
 * family has a fixed value; the overloads without a library pass in the shared one. Nothing is
 * cached, so a change to a field shows at the next call.
 */
#include "devices/DeviceConfiguration.h"

#include "devices/AppleDeviceLibrary.h"

#include <QCoreApplication>
#include <QHash>
#include <cmath>

namespace {

// The unfolded Duo's inner screen in points; no device data describe it.
const QSizeF kDuoOpenScreen(669, 951);

// Checks the family too, so a duoOpen flag left set on another family does not change its
// measures. id() and stateTitle() read the raw flag instead.
bool isDuoOpen(const DeviceConfiguration &config)
{
    return config.model.family == DeviceFamily::duo && config.duoOpen;
}

} // namespace

QString DeviceConfiguration::id() const
{
    return model.id + QLatin1Char('-') + DeviceOrientations::rawValue(orientation) + QLatin1Char('-')
           + (duoOpen ? QStringLiteral("true") : QStringLiteral("false"));
}

QString DeviceConfiguration::stateTitle() const
{
    const bool portrait = orientation == DeviceOrientation::portrait;
    if (duoOpen) {
        return portrait ? QCoreApplication::translate("DeviceConfiguration", "aufgeklappt, hoch")
                        : QCoreApplication::translate("DeviceConfiguration", "aufgeklappt, quer");
    }
    return portrait ? QCoreApplication::translate("DeviceConfiguration", "zugeklappt, hoch")
                    : QCoreApplication::translate("DeviceConfiguration", "zugeklappt, quer");
}

QString DeviceConfiguration::title() const
{
    // There is no default label, so a compiler can warn when a new family is not handled. The Mac
    // returns early and never gets an orientation suffix.
    switch (model.family) {
    case DeviceFamily::mac:
        return model.name;
    case DeviceFamily::duo:
        return QStringLiteral("iPhone Duo · ") + stateTitle();
    case DeviceFamily::iPhone:
    case DeviceFamily::iPad:
        break;
    }
    if (orientation == DeviceOrientation::portrait)
        return model.name;
    return QCoreApplication::translate("DeviceConfiguration", "%1 · quer").arg(model.name);
}

QSizeF DeviceConfiguration::screen() const
{
    return screen(AppleDeviceLibrary::shared());
}

QSizeF DeviceConfiguration::screen(AppleDeviceLibrary &library) const
{
    QSizeF size = kDuoOpenScreen;
    if (!isDuoOpen(*this)) {
        const AppleDevice device = library.device(model);
        // The library only hands out positive finite scales; a division by
        // anything else must still not reach the layout.
        const double scale = std::isfinite(device.scale) && device.scale > 0 ? device.scale : 1;
        // With the folded Duo's fallback numbers, 1398 × 2034 pixels at scale 3 give 466 × 678
        // points, and landscape then turns them into 678 × 466.
        size = QSizeF(device.pixels.width() / scale, device.pixels.height() / scale);
    }
    if (orientation != DeviceOrientation::portrait)
        size.transpose();
    return size;
}

double DeviceConfiguration::topInset() const
{
    return topInset(AppleDeviceLibrary::shared());
}

double DeviceConfiguration::topInset(AppleDeviceLibrary &library) const
{
    if (model.family == DeviceFamily::iPad)
        return 24;
    if (model.family == DeviceFamily::mac)
        return 0;
    // The order of these checks matters: iPads have left with 24 in either orientation, and
    // landscape is decided before the fold, so an unfolded Duo on its side gets 20 and not 32.
    if (orientation != DeviceOrientation::portrait)
        return 20;
    if (isDuoOpen(*this))
        return 32;
    return library.device(model).sensor == SensorHousing::none ? 20 : 59;
}

std::optional<QString> DeviceConfiguration::note() const
{
    if (model.family != DeviceFamily::duo)
        return std::nullopt;
    if (duoOpen) {
        return QCoreApplication::translate(
            "DeviceConfiguration", "Annahme: Ohne Duo-Satz greift das Innendisplay auf iPad-, dann auf iPhone-Sätze zurück.");
    }
    return QCoreApplication::translate(
        "DeviceConfiguration", "Annahme: Das Außendisplay zeigt Duo-Bilder im Außenformat (1398×2034), sonst die iPhone-Sätze.");
}

size_t qHash(const DeviceConfiguration &config, size_t seed) noexcept
{
    // Uses the same three values as operator==, so equal configurations hash alike. A field added
    // to one must be added to the other.
    return qHashMulti(seed, config.model.id, DeviceOrientations::rawValue(config.orientation), config.duoOpen);
}
