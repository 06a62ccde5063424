#include "page/RemoteImage.h"

#include "page/HexColor.h"
#include "page/IOSPalette.h"
#include "page/ImageCache.h"

#include <QCoro/QCoroTask>

#include <cmath>
#include <memory>

namespace {

// The image a tile's own task delivered, with the address it was loaded
// for; a null image when that load failed. Kept in the tile's state through
// a shared pointer so a load can tell whether its tile still exists.
struct LoadedImage {
    QString address;
    QImage image;
    int reduction = 1;
};
using LoadedSlot = std::shared_ptr<LoadedImage>;

QString addressText(const QUrl &url)
{
    return url.toString(QUrl::FullyEncoded);
}

// Fire and forget: the task frame lives until the load ends. The result is
// dropped when the kit cancelled the task (the address changed or the tile
// left the tree) or when the tile's state is gone altogether (its page was
// closed), which the expired weak pointer tells without touching the page.
QCoro::Task<> loadInto(QUrl address, int reduction, kit::CancelToken token, std::weak_ptr<LoadedImage> weakSlot,
                       kit::State<LoadedSlot> state)
{
    const std::optional<QImage> image = co_await ImageCache::shared().load(address, reduction);
    const LoadedSlot slot = weakSlot.lock();
    if (!slot || token.isCancelled())
        co_return;
    *slot = LoadedImage{addressText(address), image.value_or(QImage()), reduction};
    state.set(slot); // asks the page for a new evaluation
}

} // namespace

RemoteImage::RemoteImage(std::optional<Artwork> artwork, double pointWidth, kit::ContentMode mode, QString format)
    : m_artwork(std::move(artwork)), m_pointWidth(pointWidth), m_mode(mode), m_format(std::move(format))
{
}

std::optional<QUrl> RemoteImage::url() const
{
    if (!m_artwork || !std::isfinite(m_pointWidth))
        return std::nullopt;
    // The artwork cuts the fraction off and clamps the width to its own.
    return m_artwork->urlFor(m_pointWidth * pixelsPerPoint, m_format);
}

int RemoteImage::reduction(double displayScale)
{
    if (!std::isfinite(displayScale) || displayScale <= 0)
        return 1;
    int reduction = 1;
    while (reduction < ImageCache::maxReduction && pixelsPerPoint / (reduction * 2) >= displayScale)
        reduction *= 2;
    return reduction;
}

QColor RemoteImage::placeholderColor() const
{
    if (m_artwork) {
        if (const std::optional<QColor> color = HexColor::color(m_artwork->bgColor))
            return *color;
    }
    return IOSPalette::light().placeholder;
}

kit::View RemoteImage::view() const
{
    const RemoteImage self = *this;
    return kit::component(QStringLiteral("RemoteImage"), [self](kit::Context &context) {
        ImageCache &cache = ImageCache::shared();
        const std::optional<QUrl> address = self.url();
        const int reduction = RemoteImage::reduction(context.env().displayScale);
        std::optional<QImage> cached;
        const QString text = address ? addressText(*address) : QString();
        if (address) {
            cached = cache.image(*address, reduction);
            if (const kit::ImageProvider *provider = context.env().imageProvider)
                provider->request(text);
        }

        // The initial slot is kept only the first time this tile is evaluated.
        kit::State<LoadedSlot> state = context.state<LoadedSlot>(QStringLiteral("loaded"), std::make_shared<LoadedImage>());
        const std::weak_ptr<LoadedImage> slot = state.get();
        const LoadedImage &loaded = *state.get();
        const bool ownImage = address && loaded.address == text && !loaded.image.isNull();
        // A coarser picture of its own (loaded before the tile grew) shows
        // until the sharper one arrives.
        const bool ownSharpEnough = ownImage && loaded.reduction <= reduction;
        QImage shown;
        if (ownSharpEnough || (ownImage && !cached))
            shown = loaded.image;
        else if (cached)
            shown = *cached;

        kit::View body = shown.isNull() ? kit::color(self.placeholderColor()) : kit::image(shown, self.m_mode);
        // Keyed by the address. The key also says whether the cache held the
        // image: the cache is bounded, and a tile whose cached image was
        // evicted must load it again rather than keep its placeholder (unless
        // it holds the image its own task delivered).
        const bool needsLoad = address && !cached && !ownSharpEnough;
        const QString key =
            text + QLatin1Char('/') + QString::number(reduction) + (cached ? QStringLiteral(" cached") : QString());
        const QUrl target = address.value_or(QUrl());
        return body.task(QVariant(key), [needsLoad, target, reduction, slot, state](kit::CancelToken token) {
            if (needsLoad)
                loadInto(target, reduction, token, slot, state);
        });
    });
}
