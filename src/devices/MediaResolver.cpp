#include "devices/MediaResolver.h"

#include "devices/MediaChains.h"

#include <QCoreApplication>
#include <QStringList>

namespace MediaResolver {

namespace {

const QString kStandardVariant = QStringLiteral("default/default");

// The platform whose media the device shows, with the note that explains a
// substitute or a miss.
std::optional<QString> choosePlatform(const Product &product, const DeviceConfiguration &config, QStringList &notes)
{
    const auto &platforms = product.attributes.platformAttributes;
    const QString wanted = config.model.family == DeviceFamily::mac ? QStringLiteral("osx") : QStringLiteral("ios");
    if (platforms.contains(wanted))
        return wanted;
    if (wanted == QLatin1String("osx") && platforms.contains(QStringLiteral("ios"))) {
        // An iPhone/iPad app that also runs on the Mac has no Mac media.
        notes.append(QCoreApplication::translate(
            "MediaResolver", "Keine Mac-Daten im Katalog – gezeigt werden die iOS-Daten (iPhone-/iPad-App auf dem Mac)."));
        return QStringLiteral("ios");
    }
    // QMap keys are already in ascending order.
    notes.append(QCoreApplication::translate("MediaResolver", "Die App ist für dieses Gerät nicht erhältlich (nur %1).")
                     .arg(platforms.keys().join(QStringLiteral(", "))));
    return std::nullopt;
}

// The variant's media on the platform; a variant the platform lacks falls
// back to the standard page, and says so even when that has no media either.
std::optional<MediaSet> chooseMedia(const Product &product, const QString &platform, const QString &variantID, QStringList &notes)
{
    if (auto media = product.media(platform, variantID))
        return media;
    if (variantID == kStandardVariant)
        return std::nullopt;
    notes.append(QCoreApplication::translate("MediaResolver", "Die gewählte Variante hat keine %1-Daten – Standard verwendet.")
                     .arg(platform));
    return product.media(platform, kStandardVariant);
}

// The Duo's two screens want different sets, whatever its model holds.
const QList<MediaPick> &chainFor(const DeviceConfiguration &config)
{
    if (config.model.family == DeviceFamily::duo)
        return config.duoOpen ? MediaChains::duoInnerChain() : MediaChains::duoOuterChain();
    return config.model.chain;
}

} // namespace

MediaChoice resolve(const Product &product, const DeviceConfiguration &config, const QString &variantID)
{
    MediaChoice choice;
    choice.config = config;

    // 1. Platform, 2. the configuration's own note, 3. the variant's media:
    // the notes come in exactly this order.
    choice.platformKey = choosePlatform(product, config, choice.notes);
    if (const auto note = config.note())
        choice.notes.append(*note);
    std::optional<MediaSet> media;
    if (choice.platformKey)
        media = chooseMedia(product, *choice.platformKey, variantID, choice.notes);

    // 4./5. Walk the chain; the first entry with screenshots of its size wins.
    const auto *screenshots = media && media->customScreenshotsByType ? &*media->customScreenshotsByType : nullptr;
    for (const MediaPick &pick : chainFor(config)) {
        QList<Artwork> accepted;
        if (screenshots)
            accepted = pick.filter(screenshots->value(pick.key));
        if (accepted.isEmpty()) {
            choice.steps.append({pick, false});
            continue;
        }
        choice.steps.append({pick, true});
        choice.pick = pick;
        choice.screenshots = accepted;
        // Videos are shown whatever their size.
        if (media->customVideoPreviewsByType)
            choice.videos = media->customVideoPreviewsByType->value(pick.key);
        break;
    }
    return choice;
}

} // namespace MediaResolver
