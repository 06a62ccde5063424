#include "kit/text/FontCache.h"

#include "resources/Resources.h"

#include <QFile>
#include <QHash>
#include <QResource>
#include <mutex>

namespace kit {
namespace {

QString fileFor(Weight weight)
{
    switch (weight) {
    case Weight::Thin:
    case Weight::UltraLight:
    case Weight::Light:
        return QStringLiteral(":/fonts/Inter-Light.otf");
    case Weight::Regular:
        return QStringLiteral(":/fonts/Inter-Regular.otf");
    case Weight::Medium:
        return QStringLiteral(":/fonts/Inter-Medium.otf");
    case Weight::Semibold:
        return QStringLiteral(":/fonts/Inter-SemiBold.otf");
    case Weight::Bold:
        return QStringLiteral(":/fonts/Inter-Bold.otf");
    case Weight::Heavy:
        return QStringLiteral(":/fonts/Inter-ExtraBold.otf");
    case Weight::Black:
        return QStringLiteral(":/fonts/Inter-Black.otf");
    }
    return QStringLiteral(":/fonts/Inter-Regular.otf");
}

// The bytes of an embedded font: in place when stored uncompressed (the
// program's own read-only memory, kept for its whole run), else read out
// once and shared by every thread.
QByteArray fontData(const QString &file)
{
    const QResource resource(file);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size()));
    static std::mutex mutex;
    static QHash<QString, QByteArray> read;
    std::lock_guard lock(mutex);
    auto it = read.constFind(file);
    if (it == read.constEnd()) {
        QFile f(file);
        it = read.insert(file, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    }
    return *it;
}

// Opening the first raw font loads the platform's font configuration, and
// threads that open one meanwhile would each load a copy of their own (the
// library keeps whichever finishes first and throws the others away). So the
// first opening happens once; a thread that comes while it runs waits for it.
void openFirstFont()
{
    static std::once_flag once;
    std::call_once(once, [] { QRawFont(fontData(QStringLiteral(":/fonts/Inter-Regular.otf")), 16, QFont::PreferNoHinting); });
}

// Bounded: a page uses a few dozen (file, size) pairs; past 512 the cache is
// dropped whole rather than growing with every animated size.
//
// Each thread has fonts of its own: a raw font's engine keeps glyph caches
// that Qt does not guard, and Qt gives every thread its own FreeType library,
// so painters on several threads must not share one.
QRawFont cached(const QString &file, double size)
{
    // One font read from its file; other sizes are clones of it, which share
    // the parsed face instead of reading the file again.
    thread_local QHash<QString, QRawFont> loaded;
    thread_local QHash<QPair<QString, double>, QRawFont> fonts;
    const auto key = qMakePair(file, size);
    auto it = fonts.constFind(key);
    if (it != fonts.constEnd())
        return *it;
    auto base = loaded.constFind(file);
    if (base == loaded.constEnd()) {
        openFirstFont();
        base = loaded.insert(file, QRawFont(fontData(file), size, QFont::PreferNoHinting));
    }
    if (fonts.size() > 512)
        fonts.clear();
    QRawFont font = *base;
    if (font.isValid() && font.pixelSize() != size)
        font.setPixelSize(size);
    fonts.insert(key, font);
    return font;
}

} // namespace

namespace FontCache {
void loadConfiguration()
{
    openFirstFont();
}
QRawFont text(const Font &font)
{
    return cached(fileFor(font.weight), font.size);
}
QRawFont design(Weight weight)
{
    const QRawFont probe = cached(fileFor(weight), 16);
    return cached(fileFor(weight), probe.unitsPerEm());
}
QRawFont symbols(double size)
{
    return cached(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf"), size);
}
} // namespace FontCache

} // namespace kit
