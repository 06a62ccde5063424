#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <optional>

namespace kit {
class Host;
}

// A still picture as PNG bytes, painted and encoded band by band: the page is
// painted on the calling thread into one of two band images while the band
// before it is encoded on a worker, so the whole picture never exists at
// once and painting hides behind the encoder. A full-length page at 3x is
// tens of megabytes as one image; two bands are a few.
namespace BandedRender {

inline constexpr int kBandRows = 512;

struct Picture
{
    QByteArray png;
    QSize size; // pixels
};

// The host's last layout at `scale`, on `background` (opaque). None when a
// band cannot be allocated or the encoder fails.
std::optional<Picture> renderPng(kit::Host &host, double scale, QColor background, int bandRows = kBandRows);

} // namespace BandedRender
