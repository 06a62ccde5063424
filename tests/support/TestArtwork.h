#pragma once

// Artworks for tests that build products by hand.

#include "catalog/Product.h"

#include <QString>

namespace TestArtwork {

// Image addresses point at a closed loopback port: pictures the tests record
// in the shared image cache fail at once when some other test loads every
// recorded address, instead of waiting for a name lookup.
inline const char *imageBase = "http://127.0.0.1:9";

// An artwork of `w` × `h` pixels under `imageBase`, its address template
// naming `name`.
inline Artwork artwork(qint64 w, qint64 h, const QString &name = QStringLiteral("shot"))
{
    Artwork a;
    a.url = QString::fromLatin1(imageBase) + QStringLiteral("/image/") + name + QStringLiteral("/{w}x{h}{c}.{f}");
    a.width = w;
    a.height = h;
    return a;
}

} // namespace TestArtwork
