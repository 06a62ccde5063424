#include "devices/BinaryPlistCheck.h"

#include <cstdint>
#include <optional>

namespace BinaryPlistCheck {

namespace {

// Layout of the format: an 8-byte header, the objects, a table of object
// offsets and a 32-byte trailer (offset width at 6, reference width at 7,
// object count at 8, top object at 16, table offset at 24, big-endian).
constexpr qsizetype kHeaderBytes = 8;
constexpr qsizetype kTrailerBytes = 32;

// Object markers: high nibble the type, low nibble a short length.
constexpr unsigned kTypeInteger = 0x1;
constexpr unsigned kTypeAscii = 0x5;
constexpr unsigned kTypeUtf16 = 0x6;
constexpr unsigned kTypeUtf8 = 0x7; // newer writers; checked like ASCII
constexpr unsigned kLongLength = 0xF;

class Reader {
public:
    explicit Reader(const QByteArray &bytes)
        : m_data(reinterpret_cast<const uint8_t *>(bytes.constData())), m_size(quint64(bytes.size()))
    {
    }

    quint64 size() const { return m_size; }
    uint8_t byte(quint64 at) const { return m_data[at]; }

    // A big-endian unsigned number of `width` (1…8) bytes at `at`.
    std::optional<quint64> number(quint64 at, quint64 width) const
    {
        if (width < 1 || width > 8 || at > m_size || width > m_size - at)
            return std::nullopt;
        quint64 value = 0;
        for (quint64 i = 0; i < width; ++i)
            value = (value << 8) | m_data[at + i];
        return value;
    }

    // Whether the `count` units of `width` bytes from `at` hold an all-zero
    // unit. Nothing when they run past the end.
    std::optional<bool> hasZeroUnit(quint64 at, quint64 count, quint64 width) const
    {
        if (at > m_size || count > (m_size - at) / width)
            return std::nullopt;
        for (quint64 i = 0; i < count; ++i) {
            bool zero = true;
            for (quint64 b = 0; b < width; ++b)
                zero = zero && m_data[at + i * width + b] == 0;
            if (zero)
                return true;
        }
        return false;
    }

private:
    const uint8_t *m_data;
    quint64 m_size;
};

// Whether the object at `offset` is a text without a NUL (or no text at all).
bool objectIsClean(const Reader &reader, quint64 offset)
{
    if (offset >= reader.size())
        return true; // the library refuses an object outside the file
    const uint8_t marker = reader.byte(offset);
    const unsigned type = marker >> 4;
    if (type != kTypeAscii && type != kTypeUtf16 && type != kTypeUtf8)
        return true;
    quint64 count = marker & 0x0F;
    quint64 start = offset + 1;
    if (count == kLongLength) {
        // The length follows as an integer object of 2^n bytes.
        if (start >= reader.size() || (reader.byte(start) >> 4) != kTypeInteger)
            return false;
        const quint64 width = quint64(1) << (reader.byte(start) & 0x0F);
        const auto length = reader.number(start + 1, width);
        if (!length)
            return false;
        count = *length;
        start += 1 + width;
    }
    const auto zero = reader.hasZeroUnit(start, count, type == kTypeUtf16 ? 2 : 1);
    return zero && !*zero;
}

} // namespace

bool textsAreClean(const QByteArray &bytes)
{
    if (!bytes.startsWith("bplist00"))
        return true;
    if (bytes.size() < kHeaderBytes + kTrailerBytes)
        return false;
    const Reader reader(bytes);
    const quint64 trailer = quint64(bytes.size() - kTrailerBytes);
    const quint64 offsetWidth = reader.byte(trailer + 6);
    const auto objectCount = reader.number(trailer + 8, 8);
    const auto tableOffset = reader.number(trailer + 24, 8);
    if (offsetWidth < 1 || offsetWidth > 8 || !objectCount || !tableOffset || *tableOffset > trailer
        || *objectCount > (trailer - *tableOffset) / offsetWidth)
        return false;
    // Every object the table lists, reachable or not: the library may reach
    // any of them through a reference.
    for (quint64 index = 0; index < *objectCount; ++index) {
        const auto offset = reader.number(*tableOffset + index * offsetWidth, offsetWidth);
        if (!offset || !objectIsClean(reader, *offset))
            return false;
    }
    return true;
}

} // namespace BinaryPlistCheck
