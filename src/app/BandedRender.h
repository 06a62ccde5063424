#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <optional>

namespace kit {
class Host;
}

// A still picture as PNG bytes, painted and encoded band by band: the page is
// painted on the calling thread into one band image, reused for every band;
// the encoder takes each band's rows before the next is painted and deflates
// them on its workers while painting goes on, so the whole picture never
// exists at once and the encoder hides behind painting. A full-length page at
// 3x is tens of megabytes as one image; a band and the encoder's groups are a
// few.
//
// Painting stays on one thread: the laid-out tree's glyph, corner and text
// caches are filled while painting and are not safe to share between painters.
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
