#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <optional>

namespace kit {
class Host;
}

// A still picture as PNG bytes, painted and encoded band by band, so the
// whole picture never exists at once: a full-length page at 3x is tens of
// megabytes as one image; the bands in flight and the encoder's groups are a
// few.
//
// Bands are painted ahead of the encoder on several threads, each band by its
// own painter over the same laid-out tree (painting a still layout only reads
// it), into a small ring of band buffers reused band after band. The calling
// thread hands the bands to the encoder in order as they are done, which
// deflates them on its own workers; no band is painted before the encoder has
// taken the one its buffer held, so memory stays bounded however tall the page.
// A band no painter has claimed when the encoder wants it (the first one, or
// any while the pool is busy) is painted by the calling thread itself.
// The rows the encoder sees do not depend on how many painters there are, so
// neither do the file's bytes. (Where the bands end may matter: the raster
// engine can edge a shape that crosses a band's top row differently.)
namespace BandedRender {

// Rows per band: small enough that a few bands in flight stay a few MB, large
// enough that the tree walk per band is a small part of its painting.
inline constexpr int kBandRows = 512;

struct Options {
    int bandRows = kBandRows;
    // Painter tasks at once on Qt's global thread pool (besides the calling
    // thread, which paints a band no painter has claimed when it needs it);
    // <= 0: see defaultPainters(). At most one less than the pool's threads.
    int painters = 0;
    // The encoder's threads; <= 0: one per hardware thread.
    int encoderThreads = 0;
};

// A quarter of the hardware threads, at least two: painting a page costs about
// a quarter of what deflating it does, so two painters keep ahead of an
// encoder on eight threads and the encoder keeps most of the machine.
int defaultPainters();

struct Picture {
    QByteArray png;
    QSize size; // pixels
};

// The host's last still layout (kit::layoutStill) at `scale`, on `background`
// (opaque). None when a band cannot be allocated or the encoder fails.
std::optional<Picture> renderPng(kit::Host &host, double scale, QColor background, Options options = {});

} // namespace BandedRender
