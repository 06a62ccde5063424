#pragma once

#include <QCache>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
#include <QCoro/QCoroTask>

#include <QHash>
#include <memory>
#include <optional>

// The one in-memory store of downloaded page images, shared by every image
// view.
//
// Live pages load their images one by one as tiles appear; still renders
// cannot wait for that, so every view tells the image provider of its render
// (ImageRequests) its address whenever it is evaluated, and the renderer
// loads those with loadAll() between its passes.
//
// Deliberate differences from a plain download-and-decode cache:
// - only an answer with a 2xx status is decoded and kept: an error page that
//   happens to be an image must not stand in for the artwork;
// - memory is bounded (see defaultByteBound), oldest use evicted first;
// - only http and https addresses with a host are ever fetched: addresses
//   come from catalog answers, and the network stack would also read file:,
//   qrc: and data: addresses;
// - a live tile shown smaller than the address's pixels may ask for the
//   picture decoded at a half, quarter or eighth of them (the address stays
//   the one a still render asks for): a comparison of many small tiles then
//   holds and decodes a fraction of the pixels. Stored apart from the whole
//   picture, and a sharper one stands in for a coarser one;
// - one address at one reduction is downloaded and decoded once however many
//   tiles ask for it at the same time.
//
// The store may be read and written from any thread.
// Loads run as coroutines on the thread the cache lives on (the main thread
// for the shared one), where its network manager lives; bytes are decoded
// on the thread pool, never on the main thread.
class ImageCache : public QObject {
    Q_OBJECT
public:
    // A full-length page rendered at 3x holds a few dozen screenshots of up
    // to 1290 x 2796 pixels, 4 bytes each (about 14 MB apiece), plus icons;
    // the comparison modes show several such pages at once, though at their
    // smaller tile widths. 256 MB keeps one or two full pages' worth of
    // screenshots resident, so a still render's third pass finds everything
    // the second pass loaded, while a long session that browses many apps
    // stays within a fixed budget instead of growing without end.
    static constexpr qsizetype defaultByteBound = qsizetype(256) * 1024 * 1024;

    explicit ImageCache(qsizetype byteBound = defaultByteBound, QObject *parent = nullptr);
    ~ImageCache() override;

    // The process-wide cache, made on first use and never released. It lives
    // on the application's main thread whichever thread asked first.
    static ImageCache &shared();

    // The reductions a picture may be decoded at: 1 (every pixel), 2, 4, 8
    // (that fraction of its width and height).
    static constexpr int maxReduction = 8;

    // The stored image for an address, without loading; counts as a use.
    // With a reduction, the image decoded at it or at a sharper one.
    std::optional<QImage> image(const QUrl &address, int reduction = 1) const;

    // The stored image, else downloads and decodes it (plain GET, no headers
    // of ours, no retry, the store's time-out and overall deadline) and stores
    // it. Nothing on any failure. A load of an address and reduction already
    // on its way waits for that one instead of downloading again.
    QCoro::Task<std::optional<QImage>> load(QUrl address, int reduction = 1);
    // Loads every address in parallel (stored ones are not fetched again)
    // and returns when all loads have ended; failed addresses are tried again
    // by the next call that names them.
    QCoro::Task<> loadAll(QList<QUrl> addresses);
    // Ends every running load (they store nothing) and releases the network;
    // later loads give nothing. Runs for the shared cache when the
    // application object is destroyed.
    void shutDown();

    // Loads started and not yet ended (main thread): live pages start their
    // own, and a caller that wants every picture a page shows waits for 0.
    int loadsRunning() const { return m_running; }

    qsizetype byteBound() const;
    qsizetype bytesInUse() const;
    // Drops every stored image; its memory goes back once nothing else holds
    // the picture. Loads still running store theirs as usual.
    void clear();

    // Whether an address may be fetched at all (http or https with a host).
    static bool isLoadable(const QUrl &address);

    // Decodes downloaded bytes into an image; a null image when they are not
    // one. Qt's reader refuses a picture above its allocation limit (128 MB)
    // from the header alone, before allocating anything. JPEG and PNG
    // pictures of megabytes decode into ImageBuffers' memory.
    // With a reduction above 1, the picture at that fraction of its width
    // and height (JPEG decodes only that many pixels).
    static QImage decode(const QByteArray &bytes, int reduction = 1);

    // One stored picture: its address and the reduction it was decoded at.
    struct Key {
        QUrl address;
        int reduction = 1;
        friend bool operator==(const Key &, const Key &) = default;
        friend size_t qHash(const Key &key, size_t seed = 0) { return qHashMulti(seed, key.address, key.reduction); }
    };

Q_SIGNALS:
    // A new image was stored under the address (emitted on the cache's
    // thread), so tiles that show it can redraw.
    void imageArrived(const QUrl &address);

private:
    struct Pending;
    void store(const Key &key, const QImage &image);
    QCoro::Task<std::optional<QImage>> fetch(Key key);

    mutable QMutex m_storeLock; // guards m_images (every read relinks it)
    QCache<Key, QImage> m_images;
    QHash<Key, std::shared_ptr<Pending>> m_pending; // main thread only
    QNetworkAccessManager *m_network;
    QSet<QNetworkReply *> m_inFlight; // main thread only
    int m_running = 0;                // main thread only
};
