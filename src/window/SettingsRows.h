#pragma once

#include "catalog/Storefront.h"

#include <QList>
#include <QString>
#include <optional>

// The settings window's values, decided without widgets.
namespace SettingsRows {

// What a submitted developer field stores: the identifier in the text (a
// pasted developer-page link gives its digits), else the trimmed text.
QString developerToStore(const QString &typed);
// "Entwickler": the name, else "nicht gefunden" with an identifier, else "–".
QString developerLine(const QString &developerID, const std::optional<QString> &developerName);

struct Option {
    QString text;
    std::optional<QString> value;
    bool operator==(const Option &) const = default;
};
// "Land": flag and country name per storefront, in list order.
QList<Option> storefrontOptions(const QList<Storefront> &storefronts);
// "Sprache": the country default first, then the languages of the chosen
// default storefront in the store's order.
QList<Option> languageOptions(const QList<Storefront> &storefronts, const QString &defaultStorefront);

struct SourceLine {
    QString symbol;
    QString text;
    bool xcode;
    bool operator==(const SourceLine &) const = default;
};
// By the simulator profiles folder alone.
SourceLine deviceSource(bool profilesFolderExists, int xcodeModels, int simulatorModels);

// The tip button's text.
QString supportButton(bool supporter);

} // namespace SettingsRows
