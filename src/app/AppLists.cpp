/*
 * Works on app lists by comparing identifiers alone, so entries that differ in name or icon still
 * count as the same app. Most functions return new values and leave their input untouched; only
 * the in-place replacement changes the caller's list.
 */
#include "app/AppLists.h"

namespace AppLists {

std::optional<AppRef> find(const QString &id, std::initializer_list<const QList<AppRef> *> lists)
{
    for (const QList<AppRef> *list : lists) {
        for (const AppRef &ref : *list) {
            if (ref.id == id)
                return ref;
        }
    }
    return std::nullopt;
}

AppRef placeholder(const QString &id)
{
    AppRef ref;
    ref.id = id;
    ref.name = QStringLiteral("App ") + id;
    return ref;
}

AppRef merged(const AppRef &fresh, const std::optional<AppRef> &known)
{
    AppRef result = fresh;
    if (!known)
        return result;
    if (!result.developerID)
        result.developerID = known->developerID;
    if (!result.iconURL)
        result.iconURL = known->iconURL;
    return result;
}

QList<AppRef> without(const QList<AppRef> &list, const QString &id)
{
    QList<AppRef> result;
    result.reserve(list.size());
    for (const AppRef &ref : list) {
        if (ref.id != id)
            result.append(ref);
    }
    return result;
}

QList<AppRef> pushedFront(const QList<AppRef> &list, const AppRef &ref, qsizetype limit)
{
    // Dropping the old entry first keeps the identifier unique. With a limit of 15, a new app on a
    // full list makes 16 and the last one falls off; an app already listed only moves.
    QList<AppRef> result = without(list, ref.id);
    result.prepend(ref);
    if (result.size() > limit)
        result.resize(limit);
    return result;
}

bool replaceFirst(QList<AppRef> &list, const AppRef &ref)
{
    for (AppRef &entry : list) {
        if (entry.id == ref.id) {
            entry = ref;
            return true;
        }
    }
    return false;
}

} // namespace AppLists
