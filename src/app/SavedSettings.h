#pragma once

#include "app/AppDefaults.h"

#include <QLocale>
#include <QObject>
#include <QString>
#include <optional>

// The settings that take effect elsewhere or later: the developer identifier
// whose apps the sidebar lists, and the storefront and language of the next
// launch (the current storefront and language stay as they are). Every
// assignment is written to the settings file, equal or not.
//
// `assignDeveloperID` only stores and saves; the model's `setDeveloperID` is
// the user's action that also reloads the own apps.
class SavedSettings : public QObject {
    Q_OBJECT
public:
    enum class Field { developerID, defaultStorefront, defaultLanguage };
    Q_ENUM(Field)

    // As saved, the storefront falling back to the region of `locale`;
    // nothing is written.
    SavedSettings(const AppDefaults &defaults, const QLocale &locale);

    const QString &developerID() const { return m_developerID; }
    void assignDeveloperID(const QString &text);
    const QString &defaultStorefront() const { return m_defaultStorefront; }
    void setDefaultStorefront(const QString &storefront);
    const std::optional<QString> &defaultLanguage() const { return m_defaultLanguage; }
    void setDefaultLanguage(const std::optional<QString> &language);

Q_SIGNALS:
    // Once for each field whose value changed.
    void changed(SavedSettings::Field field);

private:
    AppDefaults m_defaults;
    QString m_developerID;
    QString m_defaultStorefront;
    std::optional<QString> m_defaultLanguage;
};
