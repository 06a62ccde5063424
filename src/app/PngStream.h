#pragma once

#include <QByteArray>
#include <QImage>
#include <memory>
#include <optional>

// Encodes an opaque picture as an 8-bit RGB PNG in memory, band by band, so
// a tall page never has to exist as one picture: rows go in as they are
// painted, from the top, and the file comes out when the last one is in.
//
// Rows are QImage bands of the picture's width in RGB32 or
// ARGB32_Premultiplied whose pixels are all opaque (the alpha byte is dropped).
// Compression is zlib's default level with adaptive row filters, as libpng
// and Qt's own writer use; groups of rows are deflated on a pool of threads
// while later bands are still being painted (see ParallelPngEncoder).
//
// One thread at a time; bands may come from any thread in turn. A band is
// read before `addRows` returns, so its buffer may be painted again at once.
class PngStream {
public:
    // `threads` <= 0: one per hardware thread.
    PngStream(int width, int height, int threads = 0);
    ~PngStream();
    PngStream(const PngStream &) = delete;
    PngStream &operator=(const PngStream &) = delete;

    // Appends the band's rows below those already in. False once anything
    // failed (wrong width or format, more rows than the picture has).
    bool addRows(const QImage &band);
    // The whole file after the last row; none when a row is missing or
    // anything failed.
    std::optional<QByteArray> finish();

    // The whole picture at once.
    static std::optional<QByteArray> encode(const QImage &picture, int threads = 0);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
