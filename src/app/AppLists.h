#pragma once

#include "catalog/AppRef.h"

#include <QList>
#include <QString>
#include <initializer_list>
#include <optional>

// The list arithmetic behind the sidebar's app lists: look-up by identifier
// across several lists, the recording of a freshly loaded app, and removals.
// Pure functions over values, so the rules are tested without a model.
namespace AppLists {

// The most recent apps kept.
inline constexpr qsizetype recentLimit = 15;

// The first entry with this identifier, the lists searched in the given order.
std::optional<AppRef> find(const QString &id, std::initializer_list<const QList<AppRef> *> lists);

// Stands in for an app no list knows yet; its name arrives with the first load.
AppRef placeholder(const QString &id);

// A fresh reference (from a loaded product) completed by what a list knew:
// the known developer identifier and icon address fill only what the fresh one
// lacks; name, developer and the Mac flag always come from the fresh one.
AppRef merged(const AppRef &fresh, const std::optional<AppRef> &known);

// Every entry with this identifier removed, the others in their order.
QList<AppRef> without(const QList<AppRef> &list, const QString &id);

// The reference moved (or added) to the front, each identifier once, at most
// `limit` entries.
QList<AppRef> pushedFront(const QList<AppRef> &list, const AppRef &ref, qsizetype limit);

// The first entry with the reference's identifier replaced in place; false
// (and the list unchanged) when none has it.
bool replaceFirst(QList<AppRef> &list, const AppRef &ref);

} // namespace AppLists
