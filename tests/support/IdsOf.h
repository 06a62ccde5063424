#pragma once

// The ids of a list of store records (reviews, apps, storefronts), in order:
// what list tests compare.

#include <QList>
#include <QStringList>

template <typename T> QStringList idsOf(const QList<T> &list)
{
    QStringList ids;
    for (const T &entry : list)
        ids.append(entry.id);
    return ids;
}
