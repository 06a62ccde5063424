/*
 * Holds the current choice of app, storefront and language in memory, announcing a field only when
 * its value differs. The language options are derived on each call from the storefront list, so
 * they follow it without being stored.
 */
#include "app/StoreChoice.h"

#include "app/Replace.h"

StoreChoice::StoreChoice(const QString &storefront, const std::optional<QString> &language)
    : m_storefront(storefront), m_language(language)
{
}

void StoreChoice::setSelectedApp(const std::optional<AppRef> &app)
{
    if (replace(m_selectedApp, app))
        Q_EMIT changed(Field::selectedApp);
}

void StoreChoice::assignStorefront(const QString &storefront)
{
    if (replace(m_storefront, storefront))
        Q_EMIT changed(Field::storefront);
}

void StoreChoice::assignLanguage(const std::optional<QString> &language)
{
    if (replace(m_language, language))
        Q_EMIT changed(Field::language);
}

void StoreChoice::setStorefronts(const QList<Storefront> &storefronts)
{
    if (replace(m_storefronts, storefronts))
        Q_EMIT changed(Field::storefronts);
}

std::optional<Storefront> StoreChoice::currentStorefrontRecord() const
{
    // Finds nothing while the list is still empty or lacks the current identifier.
    for (const Storefront &record : m_storefronts) {
        if (record.id == m_storefront)
            return record;
    }
    return std::nullopt;
}

QStringList StoreChoice::languageOptions() const
{
    QStringList options;
    if (const auto record = currentStorefrontRecord())
        options = record->attributes.supportedLanguageTags;
    // With "de" and "en" supported, choosing "fr" gives de, en, fr. Without a storefront record
    // the chosen language is the only option.
    if (m_language && !options.contains(*m_language))
        options.append(*m_language);
    return options;
}
