#pragma once

#include <QHash>
#include <QString>

// Display texts of the store's media keys ("iphone_d74", "ipad_11", ...).
namespace MediaKeys {

// Key to its German label; built once at first use. The "ipadPro" label is a
// program text and takes the translation installed at that moment.
const QHash<QString, QString> &labels();

// The label of a key for the current interface language: a table label (with a
// decimal point instead of the comma when the interface is not German), else
// "Apple Watch …" for watch keys, else the key itself.
QString label(const QString &key);

// The label without "iPhone " ("6,5″"); iPad, Mac and other labels unchanged.
QString shortLabel(const QString &key);

// Screenshot corner radius as a fraction of the shown screenshot width.
double cornerFactor(const QString &key);

} // namespace MediaKeys
