/*
 * Feeds image bands to a ParallelPngEncoder whose sink appends the encoded bytes to one buffer,
 * which finish() hands over once the encoder reports success.
 */
#include "app/PngStream.h"

#include "png/ParallelPngEncoder.h"

struct PngStream::Private {
    QByteArray out;
    // After `out`: its workers append to `out` until it is gone.
    std::optional<ParallelPngEncoder> encoder;
};

PngStream::PngStream(int width, int height, int threads) : d(std::make_unique<Private>())
{
    // Points into the heap-allocated Private, so the address the sink captures stays valid for as
    // long as the encoder exists.
    QByteArray *out = &d->out;
    d->encoder.emplace(
        width, height,
        [out](const unsigned char *data, size_t size) {
            out->append(reinterpret_cast<const char *>(data), qsizetype(size));
            return true;
        },
        ParallelPngEncoder::Options{.channels = PngRows::Channels::rgb, .threads = threads});
}

PngStream::~PngStream() = default;

bool PngStream::addRows(const QImage &band)
{
    return d->encoder->addRows(band);
}

std::optional<QByteArray> PngStream::finish()
{
    if (!d->encoder->finish())
        return std::nullopt;
    // The bytes are moved out rather than copied, so finish() is good for one call per stream.
    return std::move(d->out);
}

std::optional<QByteArray> PngStream::encode(const QImage &picture, int threads)
{
    if (picture.isNull())
        return std::nullopt;
    PngStream stream(picture.width(), picture.height(), threads);
    if (!stream.addRows(picture))
        return std::nullopt;
    return stream.finish();
}
