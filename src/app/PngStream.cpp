#include "app/PngStream.h"

#include <png.h>

#include <csetjmp>

namespace {

// libpng reports errors by longjmp to the setjmp of the call in progress;
// only these functions call into it, and they hold no object with a
// destructor across a call.
void appendBytes(png_structp png, png_bytep data, size_t length)
{
    static_cast<QByteArray *>(png_get_io_ptr(png))->append(reinterpret_cast<const char *>(data), qsizetype(length));
}

void noFlush(png_structp) {}

void quietWarning(png_structp, png_const_charp) {}

bool startFile(png_structp png, png_infop info, QByteArray *out, int width, int height)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, out, appendBytes, noFlush);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Pixels lie in memory as B, G, R, alpha (little-endian 0xAARRGGBB words).
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    return true;
}

bool writeRows(png_structp png, const uchar *first, qsizetype stride, int rows)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    for (int y = 0; y < rows; ++y)
        png_write_row(png, first + y * stride);
    return true;
}

bool endFile(png_structp png, png_infop info)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_write_end(png, info);
    return true;
}

} // namespace

struct PngStream::Private
{
    png_structp png = nullptr;
    png_infop info = nullptr;
    QByteArray out;
    int width = 0;
    int height = 0;
    int rowsIn = 0;
    bool failed = false;

    ~Private()
    {
        if (png)
            png_destroy_write_struct(&png, info ? &info : nullptr);
    }
};

PngStream::PngStream(int width, int height) : d(std::make_unique<Private>())
{
    d->width = width;
    d->height = height;
    if (width <= 0 || height <= 0 || width > int(PNG_UINT_31_MAX) || height > int(PNG_UINT_31_MAX)) {
        d->failed = true;
        return;
    }
    d->png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, quietWarning);
    d->info = d->png ? png_create_info_struct(d->png) : nullptr;
    if (!d->png || !d->info || !startFile(d->png, d->info, &d->out, width, height))
        d->failed = true;
}

PngStream::~PngStream() = default;

bool PngStream::addRows(const QImage &band)
{
    if (d->failed)
        return false;
    const bool fourBytes = band.format() == QImage::Format_RGB32 || band.format() == QImage::Format_ARGB32_Premultiplied;
    if (!fourBytes || band.width() != d->width || band.height() > d->height - d->rowsIn
        || !writeRows(d->png, band.constBits(), band.bytesPerLine(), band.height())) {
        d->failed = true;
        return false;
    }
    d->rowsIn += band.height();
    return true;
}

std::optional<QByteArray> PngStream::finish()
{
    if (d->failed || d->rowsIn != d->height || !endFile(d->png, d->info)) {
        d->failed = true;
        return std::nullopt;
    }
    d->failed = true; // the stream is spent
    return std::move(d->out);
}

std::optional<QByteArray> PngStream::encode(const QImage &picture)
{
    if (picture.isNull())
        return std::nullopt;
    PngStream stream(picture.width(), picture.height());
    if (!stream.addRows(picture))
        return std::nullopt;
    return stream.finish();
}
