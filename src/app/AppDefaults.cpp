/*
 * Turns settings keys into typed values and back. Reads of single values go through one helper
 * that yields nothing when no usable text is stored, and the typed getters build their fallbacks
 * on that. Writes share a helper that also syncs the file; clearing the language removes its key
 * and so syncs by itself. App lists are stored as encoded bytes and leave the decoding to AppRef.
 */
#include "app/AppDefaults.h"

#include <QSettings>

namespace {

QString keyName(const char *key)
{
    return QString::fromLatin1(key);
}

} // namespace

std::optional<QString> AppDefaults::text(const char *key) const
{
    const QVariant value = m_settings->value(keyName(key));
    // An absent key reads as an invalid variant, so callers see a missing value and one that
    // cannot become text alike.
    if (!value.isValid() || !value.canConvert<QString>())
        return std::nullopt;
    return value.toString();
}

void AppDefaults::write(const char *key, const QVariant &value)
{
    m_settings->setValue(keyName(key), value);
    // Written at the moment of change: the program has no save step at quit.
    m_settings->sync();
}

DeviceAppearance AppDefaults::deviceAppearance() const
{
    const auto stored = text(deviceAppearanceKey);
    // Missing text and an unrecognised name both end up as none here, so one fallback covers the
    // two.
    const auto appearance = stored ? DeviceAppearances::fromName(*stored) : std::nullopt;
    return appearance.value_or(DeviceAppearance::system);
}

IOSTextSize AppDefaults::textSize() const
{
    const auto stored = text(textSizeKey);
    const auto size = stored ? IOSTextSize::fromRawValue(*stored) : std::nullopt;
    return size.value_or(IOSTextSize());
}

QString AppDefaults::developerID() const
{
    return text(developerIDKey).value_or(QString());
}

QString AppDefaults::defaultStorefront(const QLocale &locale) const
{
    // Any stored text wins, even an empty one; the locale counts only when nothing is stored.
    if (const auto stored = text(defaultStorefrontKey))
        return *stored;
    return storefrontForRegion(locale);
}

std::optional<QString> AppDefaults::defaultLanguage() const
{
    return text(defaultLanguageKey);
}

QList<AppRef> AppDefaults::appList(const char *key, qsizetype limit) const
{
    const QVariant value = m_settings->value(keyName(key));
    if (!value.isValid())
        return {};
    return AppRef::decodeStoredList(value.toByteArray(), limit);
}

std::optional<QString> AppDefaults::lastApp() const
{
    return text(lastAppKey);
}

void AppDefaults::setDeviceAppearance(DeviceAppearance appearance)
{
    write(deviceAppearanceKey, DeviceAppearances::name(appearance));
}

void AppDefaults::setTextSize(IOSTextSize size)
{
    write(textSizeKey, size.rawValue());
}

void AppDefaults::setDeveloperID(const QString &text)
{
    write(developerIDKey, text);
}

void AppDefaults::setDefaultStorefront(const QString &storefront)
{
    write(defaultStorefrontKey, storefront);
}

void AppDefaults::setDefaultLanguage(const std::optional<QString> &language)
{
    if (language) {
        write(defaultLanguageKey, *language);
        return;
    }
    // Removing the key, not storing an empty text, is what makes defaultLanguage() return none
    // again.
    m_settings->remove(keyName(defaultLanguageKey));
    m_settings->sync();
}

void AppDefaults::setAppList(const char *key, const QList<AppRef> &refs)
{
    const QByteArray json = AppRef::encodeList(refs);
    // Even an empty list encodes as "[]"; no bytes at all means the encoder
    // failed.
    if (json.isEmpty())
        return;
    write(key, json);
}

void AppDefaults::setLastApp(const QString &id)
{
    write(lastAppKey, id);
}

QString AppDefaults::storefrontForRegion(const QLocale &locale)
{
    const QLocale::Territory territory = locale.territory();
    // Austrian German gives "AT" and so "at"; a locale without a territory leaves the code empty
    // and gets "us".
    const QString code = territory == QLocale::AnyTerritory ? QString() : QLocale::territoryToCode(territory);
    return code.isEmpty() ? QStringLiteral("us") : code.toLower();
}
