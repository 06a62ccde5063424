#include "devices/MediaPick.h"

#include "devices/MediaKeys.h"

#include <QHash>
#include <algorithm>

QString MediaPick::label() const
{
    QString text = MediaKeys::label(key);
    if (pixels) {
        text += QStringLiteral(" (") + QString::number((*pixels)[0]) + QChar(0x00D7) + QString::number((*pixels)[1])
                + QLatin1Char(')');
    }
    return text;
}

QList<Artwork> MediaPick::filter(const QList<Artwork> &artworks) const
{
    if (!pixels)
        return artworks;
    // Compare the sides sorted, so a portrait requirement also takes the same
    // size turned to landscape, and the other way round.
    const qint64 wantShort = std::min((*pixels)[0], (*pixels)[1]);
    const qint64 wantLong = std::max((*pixels)[0], (*pixels)[1]);
    QList<Artwork> accepted;
    for (const Artwork &artwork : artworks) {
        if (std::min(artwork.width, artwork.height) == wantShort && std::max(artwork.width, artwork.height) == wantLong)
            accepted.append(artwork);
    }
    return accepted;
}

size_t qHash(const MediaPick &pick, size_t seed) noexcept
{
    // An absent size hashes apart from every present one, as equality treats it.
    if (!pick.pixels)
        return qHashMulti(seed, pick.key, false);
    return qHashMulti(seed, pick.key, true, (*pick.pixels)[0], (*pick.pixels)[1]);
}
