#pragma once

#include "catalog/AppRef.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

// The entries of an app row's context menu, decided without a menu so the
// rules per row state can be checked directly.
namespace RowMenu {

enum class Action { toggleWatch, openInStore, copyID, takeDeveloper, removeRecent };

struct Entry {
    Action action;
    QString text;
    bool dividerBefore = false;
    bool operator==(const Entry &) const = default;
};

// `storePage` is the app's store page address, when one can be formed.
QList<Entry> entries(const AppRef &app, bool recent, bool watched, const QString &configuredDeveloper,
                     const std::optional<QUrl> &storePage);

} // namespace RowMenu
