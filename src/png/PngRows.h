#pragma once

#include <QImage>
#include <cstddef>
#include <cstdint>

// Row transforms of a PNG encoder: painted pixels to PNG samples, and the
// adaptive row filter. Pure functions over byte spans so tests and the
// encoder's workers call them alike; the loops are kept simple enough for the
// compiler to vectorise.
namespace PngRows {

enum class Channels { rgb = 3, rgba = 4 };

inline constexpr int bytesPerPixel(Channels c)
{
    return int(c);
}

// Whether `format` can be fed to `convert` (32-bit pixels as QImage keeps
// them: B, G, R, A bytes in memory on the little-endian machines we build for).
bool acceptsFormat(QImage::Format format);

// One row of `width` pixels of `format` to 8-bit RGB or RGBA samples. RGB
// drops the alpha byte (the picture is opaque). RGBA takes straight alpha
// only (RGB32 or ARGB32): premultiplied rows are straightened by Qt first,
// so a decoder gives back exactly what QImage::convertToFormat does.
void convert(const uchar *pixels, QImage::Format format, int width, Channels channels, uchar *samples);

// PNG filter types (the byte in front of every filtered row).
enum class Filter : uint8_t { none = 0, sub = 1, up = 2, average = 3, paeth = 4 };

// How a row was filtered.
struct FilteredRow {
    Filter filter = Filter::none;
    bool blank = false; // every filtered byte (after the filter byte) is zero
};

// Filters `row` (`bytes` samples) against `prior` (the row above, or zeros
// for the first row) with the filter that gives the least sum of absolute
// signed bytes, libpng's adaptive choice (ties go to the earlier filter
// type). Writes the filter byte and the filtered bytes to `out`
// (1 + `bytes`), which may be `row` - 1: the row is read whole before any of
// it is written. `scratch` holds 4 * `bytes` bytes for the candidates.
// A row equal to the one above (most rows of a page's plain stretches) is
// recognised without trying the filters.
FilteredRow filterAdaptive(const uchar *prior, const uchar *row, size_t bytes, int bpp, uchar *scratch, uchar *out);

// Sum of the bytes read as signed, absolute: libpng's measure of a filtered row.
uint64_t absoluteSum(const uchar *bytes, size_t count);

} // namespace PngRows
