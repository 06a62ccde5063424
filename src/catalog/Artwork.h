#pragma once

#include <QString>
#include <QUrl>
#include <optional>

class JsonObjectReader;

// One image in the store's image service: an address template with the
// placeholders {w}, {h}, {c} and {f}, and the image's full pixel size.
struct Artwork {
    QString url;
    qint64 width = 0;
    qint64 height = 0;
    std::optional<QString> bgColor;

    // The address of the image file (named urlFor because the field `url`
    // holds the template) at a target width in pixels: raised to at least 1,
    // lowered to the artwork's own width, the height in proportion. The width
    // is taken as a double so callers can pass a computed size unconverted;
    // a fraction is cut off like an integer conversion would, and a
    // non-finite width gives no address instead of an undefined conversion.
    // No address either for an artwork with a width or height of 0 or less,
    // or when the filled template is not an http or https address with a host.
    std::optional<QUrl> urlFor(double targetWidth, const QString &format) const;

    bool operator==(const Artwork &) const = default;
    static bool decodeFields(JsonObjectReader &in, Artwork &out);
};

size_t qHash(const Artwork &artwork, size_t seed = 0) noexcept;
