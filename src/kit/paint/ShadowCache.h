#pragma once

#include <QImage>
#include <memory>

namespace kit {

// Blurred drop shadows, so a tile repainted while its pictures arrive blurs
// its device hull's shadow once instead of at every paint.
//
// A shadow is decided by its tinted silhouette (premultiplied ARGB, in device
// pixels) and the blur's sigma. Entries are found by a hash of the silhouette
// and then compared pixel for pixel, so a stored shadow only ever stands in
// for the very same silhouette.
//
// Bound: 32 MB of pixels (each entry holds its silhouette and its shadow);
// past it the cache is emptied whole, as the cap cache is. Painters on
// several threads may use it at once; a miss blurs outside the lock.
class ShadowCache {
public:
    static constexpr qint64 kByteBound = 32 * 1024 * 1024;

    static ShadowCache &instance();

    // The silhouette blurred with `sigma` (gaussianBlur), from the cache when
    // the same silhouette was blurred with the same sigma before.
    QImage blurred(const QImage &silhouette, double sigma);

    qint64 bytes() const;
    int entries() const;
    void clear();

private:
    ShadowCache();
    ~ShadowCache();
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace kit
