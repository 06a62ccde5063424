#pragma once

#include "kit/Environment.h"
#include "kit/Proposal.h"

#include <QColor>
#include <QImage>
#include <QSize>

namespace kit {

class Host;
class View;

// Rows of pixels painted per band: QPainter on a raster image cannot address
// coordinates beyond 32767 pixels, so taller images are painted in bands.
inline constexpr int kBandHeight = 8192;

// The pixel size of the host's last layout at `scale` device pixels per point.
QSize pictureSize(const Host &host, double scale);

// Paints the rows [top, top + band.height()) of that picture into `band`
// (ARGB32 premultiplied, the picture's width, at most kBandHeight rows); the
// background fills first (transparent allowed). Bands painted one after the
// other give the same pixels as one picture: each sees the same whole-pixel
// grid, moved up by `top`.
//
// Bands of a still layout (layoutStill) may be painted on several threads at
// once, each into its own image: painting it only reads the laid-out tree,
// and the glyph, corner and font caches it reaches serve concurrent painters.
void paintBand(Host &host, QImage &band, int top, double scale, QColor background);

// Paints the host's last layout into an image of its root size at `scale`
// device pixels per point; the background fills first (transparent allowed).
QImage renderHost(Host &host, double scale, QColor background);

// Lays out a view for a still render: a fresh state store, `staticRendering`
// set (no animation, no tasks). `proposal` may leave the height unspecified
// for a full-length page.
void layoutStill(Host &host, const Proposal &proposal, Environment env);

// One-shot still render of a view (see layoutStill).
QImage renderView(const View &view, const Proposal &proposal, double scale, Environment env, QColor background);

} // namespace kit
