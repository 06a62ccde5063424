#pragma once

#include "devices/MediaPick.h"

#include <QList>
#include <QStringList>

// The media keys of a chain, in order.
inline QStringList keysOf(const QList<MediaPick> &chain)
{
    QStringList keys;
    for (const MediaPick &pick : chain)
        keys.append(pick.key);
    return keys;
}
