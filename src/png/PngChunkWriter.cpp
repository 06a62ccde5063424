/*
 * Every chunk, header and end marker included, goes through one routine that hands the sink its
 * length, type, data and CRC in turn and stops at the first refusal.
 */
#include "png/PngChunkWriter.h"

#include <zlib.h>

#include <array>

namespace {

using uchar = unsigned char;

// PNG integers are big-endian.
std::array<uchar, 4> bigEndian(uint32_t v)
{
    // The casts keep the low eight bits: 640 gives 0, 0, 2, 128.
    return {uchar(v >> 24), uchar(v >> 16), uchar(v >> 8), uchar(v)};
}

} // namespace

bool PngChunkWriter::signature()
{
    static constexpr unsigned char bytes[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return m_sink(bytes, sizeof bytes);
}

bool PngChunkWriter::chunk(std::string_view type, std::initializer_list<Piece> pieces)
{
    // The length precedes the data, so all pieces are totalled first.
    size_t length = 0;
    for (const Piece &p : pieces)
        length += p.size;
    if (type.size() != 4 || length > 0x7fffffffu)
        return false;
    const auto *typeBytes = reinterpret_cast<const unsigned char *>(type.data());
    // The CRC covers type and data, not the length.
    uLong crc = crc32(0, typeBytes, 4);
    const auto lengthBytes = bigEndian(uint32_t(length));
    if (!m_sink(lengthBytes.data(), 4) || !m_sink(typeBytes, 4))
        return false;
    for (const Piece &p : pieces) {
        // Besides sparing the sink an empty call, this keeps a null piece from resetting the CRC,
        // as crc32_z does on a null pointer.
        if (p.size == 0)
            continue;
        crc = crc32_z(crc, p.data, p.size);
        if (!m_sink(p.data, p.size))
            return false;
    }
    const auto crcBytes = bigEndian(uint32_t(crc));
    return m_sink(crcBytes.data(), 4);
}

bool PngChunkWriter::header(uint32_t width, uint32_t height, uint8_t colorType)
{
    const auto w = bigEndian(width);
    const auto h = bigEndian(height);
    // 8 bits per sample, deflate, adaptive filtering, not interlaced.
    const unsigned char rest[] = {8, colorType, 0, 0, 0};
    return chunk("IHDR", {{w.data(), 4}, {h.data(), 4}, {rest, sizeof rest}});
}

bool PngChunkWriter::end()
{
    return chunk("IEND", {});
}
