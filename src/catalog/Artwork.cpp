#include "catalog/Artwork.h"

#include "catalog/JsonReader.h"
#include "catalog/RecordHash.h"
#include "catalog/WebAddress.h"

#include <algorithm>
#include <cmath>

std::optional<QUrl> Artwork::urlFor(double targetWidth, const QString &format) const
{
    // A zero or negative size would divide by zero or ask the image service
    // for nonsense; such an artwork has no address.
    if (width <= 0 || height <= 0 || !std::isfinite(targetWidth))
        return std::nullopt;

    // 1. Target width: at least 1, at most the artwork's own width. Clamped
    //    as a double first so a huge request never overflows the conversion.
    const double clamped = std::clamp(std::trunc(targetWidth), 1.0, double(width));
    const qint64 w = qint64(clamped);
    // 2. Height in proportion, halves away from zero (std::round).
    const qint64 h = qint64(std::round(double(height) * double(w) / double(width)));

    // 3. Fill the placeholders in this order; other text stays as it is.
    QString filled = url;
    filled.replace(QLatin1String("{w}"), QString::number(w));
    filled.replace(QLatin1String("{h}"), QString::number(h));
    filled.replace(QLatin1String("{c}"), QLatin1String("bb"));
    filled.replace(QLatin1String("{f}"), format);

    // 4. Only a usable web address counts.
    return webAddress(filled);
}

bool Artwork::decodeFields(JsonObjectReader &in, Artwork &out)
{
    return in.required(QLatin1StringView("url"), out.url) && in.required(QLatin1StringView("width"), out.width)
           && in.required(QLatin1StringView("height"), out.height) && in.optional(QLatin1StringView("bgColor"), out.bgColor);
}

size_t qHash(const Artwork &a, size_t seed) noexcept
{
    return RecordHash::all(seed, a.url, a.width, a.height, a.bgColor);
}
