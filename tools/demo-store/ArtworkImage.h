#pragma once

// Generated stand-ins for the store's images: a diagonal two-colour gradient whose colours come
// from the image name, drawn as an app icon, a category glyph, a page banner, a video poster or a
// device screen, with the name and the pixel size written on it so renders show what was asked.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace ArtworkImage {

enum class Style { icon, glyph, banner, poster, screen };

// Chosen by the words of the name: "icon", "genre", "banner", "preview"; anything else is a screen.
Style styleFor(const QString &name);

// An image of exactly `size` pixels.
QImage render(const QString &name, QSize size);

struct Encoded {
    QByteArray bytes;
    QByteArray contentType;
};

// "jpg" and "png" as asked; "webp" when the image plug-ins can write it, else PNG.
Encoded encode(const QImage &image, const QString &format);

} // namespace ArtworkImage
