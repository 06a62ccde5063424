#include "page/ImageCache.h"

#include <QScopeGuard>

#include "catalog/ReplyDeadline.h"
#include "catalog/StoreConfig.h"
#include "catalog/WebAddress.h"
#include "page/ImageBuffers.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCoro/QCoroFuture>
#include <QCoro/QCoroNetworkReply>
#include <QFuture>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QPromise>
#include <QScopeGuard>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

struct DeleteLater {
    void operator()(QObject *object) const { object->deleteLater(); }
};

// Decodes on the global thread pool; QImage (unlike QPixmap) may be made on
// any thread, and a large JPEG would otherwise stall every page's drawing.
QFuture<QImage> decodeInBackground(QByteArray bytes, int reduction)
{
    auto promise = std::make_shared<QPromise<QImage>>();
    QFuture<QImage> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, bytes = std::move(bytes), reduction] {
        promise->addResult(ImageCache::decode(bytes, reduction));
        promise->finish();
    });
    return future;
}

} // namespace

ImageCache::ImageCache(qsizetype byteBound, QObject *parent)
    : QObject(parent), m_images(byteBound), m_network(new QNetworkAccessManager(this))
{
}

ImageCache::~ImageCache() = default;

namespace {
ImageCache *sharedInstance = nullptr;

void shutDownShared()
{
    if (sharedInstance)
        sharedInstance->shutDown();
}
} // namespace

ImageCache &ImageCache::shared()
{
    // A function-local static is made exactly once even when two threads ask
    // at the same time. Never deleted: late image loads may still finish
    // while the application shuts down.
    static ImageCache *const instance = [] {
        auto *cache = new ImageCache();
        if (QCoreApplication *app = QCoreApplication::instance(); app && cache->thread() != app->thread())
            cache->moveToThread(app->thread());
        // Loads still running when the application goes away are ended with
        // it; left alone, the network thread would still be connecting while
        // the process runs its exit handlers.
        sharedInstance = cache;
        qAddPostRoutine(shutDownShared);
        return cache;
    }();
    return *instance;
}

// A load on its way, which later loads of the same picture wait for.
struct ImageCache::Pending {
    QPromise<void> done;
    std::optional<QImage> result; // set before done finishes
};

std::optional<QImage> ImageCache::image(const QUrl &address, int reduction) const
{
    QMutexLocker locker(&m_storeLock);
    // The picture at the reduction asked for, else the next sharper one.
    for (int r = std::clamp(reduction, 1, maxReduction); r >= 1; r /= 2) {
        if (const QImage *found = m_images.object(Key{address, r}))
            return *found;
    }
    return std::nullopt;
}

qsizetype ImageCache::byteBound() const
{
    QMutexLocker locker(&m_storeLock);
    return m_images.maxCost();
}

qsizetype ImageCache::bytesInUse() const
{
    QMutexLocker locker(&m_storeLock);
    return m_images.totalCost();
}

void ImageCache::clear()
{
    QMutexLocker locker(&m_storeLock);
    m_images.clear();
}

QImage ImageCache::decode(const QByteArray &bytes, int reduction)
{
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device);
    QImage image;
    // JPEG and PNG decoders write every pixel of an image of the size and
    // format their header names, so those decode straight into memory from
    // ImageBuffers (the reader's own allocation otherwise). A picture near the
    // reader's allocation limit is left to the reader, which refuses it.
    const QByteArray format = reader.format();
    if (reduction > 1) {
        // The JPEG decoder then computes only the pixels kept; the picture is
        // small enough for the ordinary allocator.
        if (const QSize size = reader.size(); !size.isEmpty())
            reader.setScaledSize(QSize(std::max(1, size.width() / reduction), std::max(1, size.height() / reduction)));
    } else if (format == "jpeg" || format == "jpg" || format == "png") {
        const QSize size = reader.size();
        // A header the decoder cannot read leaves the size invalid and the
        // pixel format unset (any number, not always a format): ask for the
        // format only after a good size, and take it as a plain number.
        const int pixels = size.isEmpty() ? int(QImage::Format_Invalid) : int(reader.imageFormat());
        // Eight bytes a pixel, the widest format a reader gives.
        const double limitBytes = double(QImageReader::allocationLimit()) * 1024 * 1024;
        const double pixelBytes = double(size.width()) * size.height() * 8;
        if (pixels > QImage::Format_Invalid && pixels < QImage::NImageFormats && (limitBytes == 0 || pixelBytes < limitBytes))
            image = ImageBuffers::allocate(size, QImage::Format(pixels));
    }
    if (!reader.read(&image))
        return QImage();
    // Drawn many times, converted once: the painter would otherwise convert a
    // JPEG's RGB888 pixels at every paint of every tile.
    if (!image.isNull() && image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

bool ImageCache::isLoadable(const QUrl &address)
{
    return webAddress(address.toString(QUrl::FullyEncoded)).has_value();
}

void ImageCache::store(const Key &key, const QImage &image)
{
    QMutexLocker locker(&m_storeLock);
    // An image larger than the whole bound is handed to its caller but not
    // kept (QCache refuses it and evicts nothing for it).
    m_images.insert(key, new QImage(image), qMax<qsizetype>(1, image.sizeInBytes()));
}

QCoro::Task<std::optional<QImage>> ImageCache::load(QUrl address, int reduction)
{
    const Key key{address, std::clamp(reduction, 1, maxReduction)};
    if (std::optional<QImage> cached = image(address, key.reduction))
        co_return cached;
    if (!isLoadable(address) || !m_network)
        co_return std::nullopt;

    QPointer<ImageCache> self(this);
    // Counted from the request to the stored picture, decoding included,
    // for every caller (one waiting for another's load too).
    ++m_running;
    const auto counted = qScopeGuard([self] {
        if (self)
            --self->m_running;
    });
    if (const std::shared_ptr<Pending> running = m_pending.value(key)) {
        co_await running->done.future();
        // A copy: the task's return takes its value by moving it.
        std::optional<QImage> shared = running->result;
        co_return shared;
    }
    const auto pending = std::make_shared<Pending>();
    pending->done.start();
    m_pending.insert(key, pending);
    pending->result = co_await fetch(key);
    if (self)
        self->m_pending.remove(key);
    pending->done.finish();
    std::optional<QImage> loaded = pending->result;
    co_return loaded;
}

QCoro::Task<std::optional<QImage>> ImageCache::fetch(Key key)
{
    const QUrl &address = key.address;
    QNetworkRequest request(address);
    request.setTransferTimeout(StoreConfig::transferTimeoutMs());
    // With HTTP/2 allowed, Qt 6.4 ends only some of several requests to an
    // https host whose name does not resolve with "host not found"; the
    // others are left waiting for the time-out (offline, a still render
    // then waits the whole deadline). Over HTTP/1.1 every one of them fails
    // on the failed lookup at once. (Plain http never offers HTTP/2.)
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    QPointer<ImageCache> self(this);
    std::unique_ptr<QNetworkReply, DeleteLater> reply(m_network->get(request));
    m_inFlight.insert(reply.get());
    // A dripping image would otherwise hold a still render (which waits for
    // every requested image) for ever; cut off, it is simply not loaded.
    const ReplyDeadline deadline(reply.get(), StoreConfig::requestDeadlineMs());
    co_await reply.get();
    if (self)
        self->m_inFlight.remove(reply.get());

    // Statuses 4xx and 5xx are answers, not transport failures: read the
    // status first. Anything outside 2xx, and any failure, stores nothing.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status > 299 || reply->error() != QNetworkReply::NoError)
        co_return std::nullopt;
    const QByteArray bytes = reply->readAll();
    reply.reset();

    const QImage decoded = co_await decodeInBackground(bytes, key.reduction);
    if (decoded.isNull())
        co_return std::nullopt;
    if (self) {
        self->store(key, decoded);
        Q_EMIT self->imageArrived(address);
    }
    co_return decoded;
}

void ImageCache::shutDown()
{
    // Aborting finishes each reply at once, so every waiting load resumes
    // (and stores nothing) before the manager and its thread go.
    const QSet<QNetworkReply *> running = std::exchange(m_inFlight, {});
    for (QNetworkReply *reply : running)
        reply->abort();
    delete m_network;
    m_network = nullptr;
}

QCoro::Task<> ImageCache::loadAll(QList<QUrl> addresses)
{
    // Every load starts at once (tasks run eagerly up to their first wait);
    // then wait for each in turn, which ends when the slowest has ended.
    std::vector<QCoro::Task<std::optional<QImage>>> loads;
    loads.reserve(std::size_t(addresses.size()));
    for (const QUrl &address : addresses)
        loads.push_back(load(address));
    for (auto &task : loads)
        co_await std::move(task);
}
