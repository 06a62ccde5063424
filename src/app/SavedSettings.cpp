/*
 * Keeps three preferences in memory and in step with the settings. Each setter takes the same
 * path: `replace` stores the value, `changed` goes out only if it differed, and `m_defaults` gets
 * the value either way.
 */
#include "app/SavedSettings.h"

#include "app/Replace.h"

SavedSettings::SavedSettings(const AppDefaults &defaults, const QLocale &locale)
    : m_defaults(defaults), m_developerID(defaults.developerID()), m_defaultStorefront(defaults.defaultStorefront(locale)),
      m_defaultLanguage(defaults.defaultLanguage())
{
}

void SavedSettings::assignDeveloperID(const QString &text)
{
    if (replace(m_developerID, text))
        Q_EMIT changed(Field::developerID);
    // Directly connected listeners have already run by now, so they see the new member before the
    // settings hold it.
    m_defaults.setDeveloperID(text);
}

void SavedSettings::setDefaultStorefront(const QString &storefront)
{
    if (replace(m_defaultStorefront, storefront))
        Q_EMIT changed(Field::defaultStorefront);
    // Outside the `if`, so a storefront that so far came only from the locale becomes a saved one
    // even when the value is equal.
    m_defaults.setDefaultStorefront(storefront);
}

void SavedSettings::setDefaultLanguage(const std::optional<QString> &language)
{
    if (replace(m_defaultLanguage, language))
        Q_EMIT changed(Field::defaultLanguage);
    m_defaults.setDefaultLanguage(language);
}
