#pragma once

#include "app/DeviceAppearance.h"
#include "catalog/AppRef.h"
#include "page/IOSTextSize.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <limits>
#include <optional>

class QSettings;

// The application model's persisted settings in the user's settings file:
// typed reads with the fallbacks the model starts from, and writes that go to
// disk at once (nothing is saved at quit). The settings object is not owned.
class AppDefaults {
public:
    static constexpr auto deviceAppearanceKey = "deviceAppearance";
    static constexpr auto textSizeKey = "textSize";
    static constexpr auto developerIDKey = "developerID";
    static constexpr auto defaultStorefrontKey = "defaultStorefront";
    static constexpr auto defaultLanguageKey = "defaultLanguage";
    static constexpr auto watchedKey = "watched";
    static constexpr auto recentsKey = "recents";
    static constexpr auto lastAppKey = "lastApp";

    explicit AppDefaults(QSettings *settings) : m_settings(settings) {}

    // Exactly a case name, else `system`.
    DeviceAppearance deviceAppearance() const;
    // Exactly a case name, else `large`.
    IOSTextSize textSize() const;
    // Missing: empty.
    QString developerID() const;
    // Missing: the region of `locale` in lower case, "us" without a region.
    QString defaultStorefront(const QLocale &locale) const;
    // Missing: none, the storefront's default language.
    std::optional<QString> defaultLanguage() const;
    // A stored app list, read entry by entry: broken entries are left out,
    // and reading ends after `limit` good ones.
    QList<AppRef> appList(const char *key, qsizetype limit = std::numeric_limits<qsizetype>::max()) const;
    std::optional<QString> lastApp() const;

    void setDeviceAppearance(DeviceAppearance appearance);
    void setTextSize(IOSTextSize size);
    void setDeveloperID(const QString &text);
    void setDefaultStorefront(const QString &storefront);
    // None removes the key.
    void setDefaultLanguage(const std::optional<QString> &language);
    // Stores the list as a JSON array. When it cannot be encoded the stored
    // list stays as it was: losing the user's earlier list over one bad
    // write would be worse than keeping a slightly older one.
    void setAppList(const char *key, const QList<AppRef> &refs);
    void setLastApp(const QString &id);

    // The storefront of a locale's region: its two-letter code in lower
    // case, "us" for a locale without region.
    static QString storefrontForRegion(const QLocale &locale);

private:
    std::optional<QString> text(const char *key) const;
    void write(const char *key, const QVariant &value);

    QSettings *m_settings;
};
