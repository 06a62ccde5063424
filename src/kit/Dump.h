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

} // namespace kit
