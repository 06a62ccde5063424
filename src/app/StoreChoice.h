#pragma once

#include "catalog/AppRef.h"
#include "catalog/Storefront.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

// What the store is asked for: the selected app, the storefront and language
// its page is loaded in, and the storefront list they are chosen from.
//
// `assignStorefront` and `assignLanguage` only store; the model's
// `setStorefront` and `setLanguage` are the user's actions that reload.
class StoreChoice : public QObject {
    Q_OBJECT
public:
    enum class Field { selectedApp, storefront, language, storefronts };
    Q_ENUM(Field)

    StoreChoice(const QString &storefront, const std::optional<QString> &language);

    const std::optional<AppRef> &selectedApp() const { return m_selectedApp; }
    void setSelectedApp(const std::optional<AppRef> &app);
    const QString &storefront() const { return m_storefront; }
    void assignStorefront(const QString &storefront);
    const std::optional<QString> &language() const { return m_language; }
    void assignLanguage(const std::optional<QString> &language);
    const QList<Storefront> &storefronts() const { return m_storefronts; }
    void setStorefronts(const QList<Storefront> &storefronts);

    // The record of `storefront` in the list, if any.
    std::optional<Storefront> currentStorefrontRecord() const;
    // The current storefront's languages, then the chosen one if it is not
    // among them.
    QStringList languageOptions() const;

Q_SIGNALS:
    // Once for each field whose value changed.
    void changed(StoreChoice::Field field);

private:
    std::optional<AppRef> m_selectedApp;
    QString m_storefront;
    std::optional<QString> m_language;
    QList<Storefront> m_storefronts;
};
