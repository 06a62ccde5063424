/*
 * Turns stored settings and catalogue data into the texts and options the settings window shows.
 * The functions keep no state, so the window calls them again after a change.
 */
#include "window/SettingsRows.h"

#include "app/LanguageCaption.h"
#include "catalog/AppLanguage.h"
#include "catalog/DisplayOrder.h"
#include "catalog/StoreAPI.h"
#include "window/Flags.h"
#include "window/WindowText.h"

namespace SettingsRows {

QString developerToStore(const QString &typed)
{
    const QString trimmed = typed.trimmed();
    return StoreAPI::appID(trimmed).value_or(trimmed);
}

// The name is tested first, so a known name shows even with an empty identifier.
QString developerLine(const QString &developerID, const std::optional<QString> &developerName)
{
    if (developerName)
        return *developerName;
    return developerID.isEmpty() ? QStringLiteral("–") : wtr("nicht gefunden");
}

QList<Option> storefrontOptions(const QList<Storefront> &storefronts)
{
    QList<Option> options;
    for (const Storefront &storefront : storefronts) {
        const QString name = DisplayOrder::storefrontName(storefront);
        options.append({Flags::emoji(storefront.id) + QLatin1Char(' ') + name, storefront.id});
    }
    return options;
}

// A default storefront that is not in the list leaves only the first entry, whose missing value
// means that no language is chosen.
QList<Option> languageOptions(const QList<Storefront> &storefronts, const QString &defaultStorefront)
{
    QList<Option> options{{wtr("Standard des Landes"), std::nullopt}};
    for (const Storefront &storefront : storefronts) {
        if (storefront.id != defaultStorefront)
            continue;
        for (const QString &tag : storefront.attributes.supportedLanguageTags)
            options.append({LanguageCaption::forTag(tag), tag});
        break;
    }
    return options;
}

SourceLine deviceSource(bool profilesFolderExists, int xcodeModels, int simulatorModels)
{
    // The folder alone decides: with 0 of 20 models found the line still has the check mark and
    // reads "Xcode · 0 von 20 Geräten". Without the folder both counts are ignored.
    if (profilesFolderExists)
        return {QStringLiteral("checkmark.circle.fill"), wtr("Xcode · %1 von %2 Geräten").arg(xcodeModels).arg(simulatorModels),
                true};
    return {QStringLiteral("exclamationmark.triangle.fill"), wtr("Eingebaute Maße"), false};
}

QString supportButton(bool supporter)
{
    return supporter ? wtr("Erneut unterstützen") : wtr("Vitrolan unterstützen");
}

} // namespace SettingsRows
