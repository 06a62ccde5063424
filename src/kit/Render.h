#pragma once

#include "kit/Environment.h"
#include "kit/Proposal.h"

#include <QColor>
#include <QImage>

namespace kit {

class Host;
class View;

// Rows of pixels painted per band: QPainter on a raster image cannot address
// coordinates beyond 32767 pixels, so taller images are painted in bands.
inline constexpr int kBandHeight = 8192;

// Paints the host's last layout into an image of its root size at `scale`
// device pixels per point; the background fills first (transparent allowed).
QImage renderHost(Host &host, double scale, QColor background);

// One-shot still render of a view: a fresh state store, `stillRendering` set
// (no animation, no tasks). `proposal` may leave the height unspecified for a
// full-length page.
QImage renderView(const View &view, const Proposal &proposal, double scale, Environment env, QColor background);

} // namespace kit
