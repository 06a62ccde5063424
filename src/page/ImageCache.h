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
//   qrc: and data: addresses.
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

    // The stored image for an address, without loading; counts as a use.
    std::optional<QImage> image(const QUrl &address) const;

    // The stored image, else downloads and decodes it (plain GET, no headers
    // of ours, no retry, the store's time-out and overall deadline) and stores
    // it. Nothing on any failure. Two loads of
    // one address that both miss the store both download.
    QCoro::Task<std::optional<QImage>> load(QUrl address);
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
    static QImage decode(const QByteArray &bytes);

Q_SIGNALS:
    // A new image was stored under the address (emitted on the cache's
    // thread), so tiles that show it can redraw.
    void imageArrived(const QUrl &address);

private:
    void store(const QUrl &address, const QImage &image);

    mutable QMutex m_storeLock; // guards m_images (every read relinks it)
    QCache<QUrl, QImage> m_images;
    QNetworkAccessManager *m_network;
    QSet<QNetworkReply *> m_inFlight; // main thread only
    int m_running = 0;                // main thread only
};
