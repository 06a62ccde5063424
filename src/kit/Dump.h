#pragma once

#include "kit/Node.h"

#include <QList>
#include <QMap>

namespace kit {

// Text tree of a layout, one node a line, indented by depth:
// "VStack at (0,0) size 440×956 [hero]".
QString treeDump(const Placed &root);
// The frame (root coordinates) of every tag; the first in drawing order wins.
QMap<QString, QRectF> tagFrames(const Placed &root);
// All frames carrying one tag (lists tag every row alike).
QList<QRectF> framesTagged(const Placed &root, const QString &tag);

class AnimationFrame;

// A tagged node as the painting shows it at one moment of an animation.
struct ShownFrame {
    QRectF frame;       // moved by the animation
    double opacity = 1; // its own fade and opacity times its ancestors'
};
// Every tag as painted with `animation` (null: the final layout), subtrees
// leaving by their transition included; the first in drawing order wins.
QMap<QString, ShownFrame> shownTags(const Placed &root, const AnimationFrame *animation);

} // namespace kit
