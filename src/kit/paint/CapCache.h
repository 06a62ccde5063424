#pragma once

#include <QImage>
#include <QtGlobal>
#include <functional>
#include <memory>

namespace kit {

// What decides the pixels of one corner cap of a banded rounded rectangle, in
// device pixels. Lengths and phases are kept in 1/256 pixel steps: two caps
// with the same key differ by less than half a colour level anywhere, so a
// cached cap stands in for the path fill of any of them.
struct CapKey {
    int style = 0;
    int part = 0;      // 0 top cap, 1 bottom cap, 2/3 left/right edge column of the band
    qint64 radius = 0; // corner radius, 1/256 point
    qint64 scaleX = 0; // device transform scale, 1/65536
    qint64 scaleY = 0;
    qint64 width = 0;  // shape width, 1/256 device pixel
    qint64 height = 0; // outline rows of the cap (band rows for edges), 1/256 device pixel
    qint64 phaseX = 0; // left (right for a right edge) past its whole pixel, 1/256 device pixel
    qint64 phaseY = 0; // top edge past its whole pixel (top caps), 1/256 device pixel
    quint64 color = 0; // QRgba64 of the fill

    bool operator==(const CapKey &) const = default;
};

// Rendered corner caps (premultiplied ARGB, transparent outside the shape), so
// a page of cards blits the same few caps instead of scan converting their
// arcs on every paint.
//
// Bound: 8 MB of pixels plus a fixed charge per entry. A page needs a handful
// of caps (a few hundred KB); past the bound the cache is emptied whole rather
// than tracking recency, which costs one re-render of the caps in use.
// Several painters may use it at once: look-ups share a read lock, a miss
// renders outside the lock; images are handed out as shared copies.
class CapCache {
public:
    static constexpr qint64 kByteBound = 8 * 1024 * 1024;
    static constexpr qint64 kEntryCharge = 128; // key, node and image header

    static CapCache &instance();

    // The cached cap for `key`, rendered by `render` on a miss.
    QImage cap(const CapKey &key, const std::function<QImage()> &render);

    qint64 bytes() const;
    int entries() const;
    void clear();

private:
    CapCache();
    ~CapCache();
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace kit
