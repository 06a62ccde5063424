/*
 * Supplies the body colour from one static built on first use.
 */
#include "frames/DuoOpenBody.h"

namespace DuoOpenBody {

QColor color()
{
    static const QColor body = QColor::fromRgb(232, 229, 222);
    return body;
}

} // namespace DuoOpenBody
