#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>

// Writes the framing of a PNG file to a byte sink: the signature and chunks
// (length, type, data, CRC). A chunk's data may come in pieces, so a block
// of compressed rows needs no copy to gain its zlib header or trailer.
class PngChunkWriter {
public:
    // Takes bytes in file order; false when they could not be kept.
    using Sink = std::function<bool(const unsigned char *data, size_t size)>;

    struct Piece {
        const unsigned char *data;
        size_t size;
    };

    explicit PngChunkWriter(Sink sink) : m_sink(std::move(sink)) {}

    bool signature();
    // Fails (writing nothing) when the data is longer than a chunk may be.
    bool chunk(std::string_view type, std::initializer_list<Piece> pieces);
    bool header(uint32_t width, uint32_t height, uint8_t colorType);
    bool end();

private:
    Sink m_sink;
};
