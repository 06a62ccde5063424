#include "devices/BinaryPropertyList.h"

#include "catalog/Utf8Text.h"

#include <QVariantList>
#include <QVariantMap>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace BinaryPropertyList {

namespace {

// Layout of the format: an 8-byte header, the objects, a table of object
// offsets and a 32-byte trailer (offset width at 6, reference width at 7,
// object count at 8, top object at 16, table offset at 24, big-endian).
constexpr quint64 kHeaderBytes = 8;
constexpr quint64 kTrailerBytes = 32;

// Object markers: high nibble the kind, low nibble a short length or size.
enum Kind : unsigned {
    kSingleton = 0x0, // 0x08 false, 0x09 true
    kInteger = 0x1,   // 2^n bytes
    kReal = 0x2,      // 2^n bytes, n = 2 or 3
    kDate = 0x3,      // 0x33, 8 bytes
    kData = 0x4,
    kAscii = 0x5,
    kUtf16 = 0x6,
    kUid = 0x8, // n + 1 bytes
    kArray = 0xA,
    kSet = 0xC, // read as an array
    kDictionary = 0xD,
};
constexpr unsigned kLongLength = 0xF;

class Bytes {
public:
    explicit Bytes(const QByteArray &bytes)
        : m_data(reinterpret_cast<const uint8_t *>(bytes.constData())), m_size(quint64(bytes.size()))
    {
    }

    quint64 size() const { return m_size; }
    uint8_t at(quint64 offset) const { return m_data[offset]; }
    const char *pointer(quint64 offset) const { return reinterpret_cast<const char *>(m_data + offset); }

    // A big-endian unsigned number of `width` (1…8) bytes at `offset`, which
    // the caller has checked to lie inside.
    quint64 number(quint64 offset, quint64 width) const
    {
        quint64 value = 0;
        for (quint64 i = 0; i < width; ++i)
            value = (value << 8) | m_data[offset + i];
        return value;
    }

private:
    const uint8_t *m_data;
    quint64 m_size;
};

struct Trailer {
    quint64 offsetWidth;
    quint64 referenceWidth;
    quint64 objectCount;
    quint64 topObject;
    quint64 tableOffset; // where the objects end
};

std::optional<Trailer> trailerOf(const Bytes &bytes)
{
    if (bytes.size() < kHeaderBytes + kTrailerBytes)
        return std::nullopt;
    const quint64 at = bytes.size() - kTrailerBytes;
    const Trailer trailer{bytes.at(at + 6), bytes.at(at + 7), bytes.number(at + 8, 8), bytes.number(at + 16, 8),
                          bytes.number(at + 24, 8)};
    const bool widthsFit =
        trailer.offsetWidth >= 1 && trailer.offsetWidth <= 8 && trailer.referenceWidth >= 1 && trailer.referenceWidth <= 8;
    if (!widthsFit || trailer.tableOffset < kHeaderBytes || trailer.tableOffset > at
        || trailer.objectCount > (at - trailer.tableOffset) / trailer.offsetWidth || trailer.topObject >= trailer.objectCount)
        return std::nullopt;
    return trailer;
}

// A value read, with what the depth and size bounds need to know of it.
struct Made {
    QVariant value;
    int height = 0;     // nested containers from it down, itself included
    quint64 values = 1; // values of its tree, itself included
};

// An array or dictionary whose values are being read.
struct Open {
    quint64 object;
    quint64 referencesAt; // of the values (a dictionary's keys come first)
    quint64 count;
    bool isDictionary;
    quint64 next = 0;
    QStringList keys;
    QVariantList list;
    QVariantMap map;
    int below = 0;      // height of the tallest value so far
    quint64 values = 1; // itself, its keys and its values' trees so far
};

class Reader {
public:
    Reader(const Bytes &bytes, const Trailer &trailer, const PropertyListLimits &limits)
        : m_bytes(bytes), m_trailer(trailer), m_maxDepth(size_t(limits.depth)), m_budget(m_bytes.size()),
          m_maxValues(limits.values)
    {
    }

    std::optional<QVariant> run()
    {
        std::optional<Made> result;
        if (!visit(m_trailer.topObject, result))
            return std::nullopt;
        while (!m_open.empty()) {
            Open &open = m_open.back();
            if (open.next < open.count) {
                const quint64 reference =
                    m_bytes.number(open.referencesAt + open.next * m_trailer.referenceWidth, m_trailer.referenceWidth);
                std::optional<Made> made;
                if (!visit(reference, made) || (made && !deliver(std::move(*made))))
                    return std::nullopt;
                continue;
            }
            Made done{open.isDictionary ? QVariant(std::move(open.map)) : QVariant(std::move(open.list)), open.below + 1,
                      open.values};
            const quint64 object = open.object;
            m_open.pop_back();
            m_made[object] = done;
            if (m_open.empty())
                result = std::move(done);
            else if (!deliver(std::move(done)))
                return std::nullopt;
        }
        if (!result)
            return std::nullopt;
        return result->value;
    }

private:
    // Hands a value to the innermost open container.
    bool deliver(Made made)
    {
        Open &open = m_open.back();
        open.below = std::max(open.below, made.height);
        open.values += made.values;
        if (open.values > m_maxValues)
            return false;
        if (open.isDictionary)
            open.map.insert(open.keys.at(qsizetype(open.next)), std::move(made.value)); // the last of a key holds
        else
            open.list.append(std::move(made.value));
        ++open.next;
        return true;
    }

    // Reads the object `index`: into `made` when it is a value already, or
    // as a new open container on the stack. False when the list is damaged.
    bool visit(quint64 index, std::optional<Made> &made)
    {
        const auto offset = offsetOf(index);
        if (!offset)
            return false;
        const unsigned kind = m_bytes.at(*offset) >> 4;
        if (kind == kData || kind == kAscii || kind == kUtf16) {
            made = countedOnce(index, *offset);
            return made.has_value();
        }
        if (kind != kArray && kind != kSet && kind != kDictionary) {
            // A value of a few bytes, read anew for every reference.
            auto value = scalar(*offset);
            if (!value)
                return false;
            made = Made{*value};
            return true;
        }
        const auto found = m_made.find(index);
        if (found == m_made.end())
            return open(index, *offset);
        // Open: the references lead back into a container that holds them.
        if (found->second.height < 0 || m_open.size() + size_t(found->second.height) > m_maxDepth)
            return false;
        made = found->second;
        return true;
    }

    // Where the object `index` starts; nothing when the table has no such
    // object or puts it outside the objects.
    std::optional<quint64> offsetOf(quint64 index) const
    {
        if (index >= m_trailer.objectCount)
            return std::nullopt;
        const quint64 width = m_trailer.offsetWidth;
        const quint64 offset = m_bytes.number(m_trailer.tableOffset + index * width, width);
        if (offset < kHeaderBytes || offset >= m_trailer.tableOffset)
            return std::nullopt;
        return offset;
    }

    // Where the content of the object at `offset` starts and how many units
    // of `unit` bytes it has: the marker's short length, or an integer
    // object after the marker. Nothing when the content runs past the objects
    // or the bytes it takes exceed what is left of the reading's budget.
    struct Extent {
        quint64 start;
        quint64 count;
    };
    std::optional<Extent> extent(quint64 offset, quint64 unit)
    {
        const quint64 end = m_trailer.tableOffset;
        quint64 start = offset + 1;
        quint64 count = m_bytes.at(offset) & 0x0F;
        if (count == kLongLength) {
            if (start >= end || m_bytes.at(start) >> 4 != kInteger || (m_bytes.at(start) & 0x0F) > 3)
                return std::nullopt;
            const quint64 width = quint64(1) << (m_bytes.at(start) & 0x0F);
            if (width > end - start - 1)
                return std::nullopt;
            count = m_bytes.number(start + 1, width);
            start += 1 + width;
        }
        if (start > end || count > (end - start) / unit)
            return std::nullopt;
        // Objects of a list in working order do not overlap; objects made to
        // overlap would otherwise make the reading quadratic.
        const quint64 bytes = start + count * unit - offset;
        if (bytes > m_budget)
            return std::nullopt;
        m_budget -= bytes;
        return Extent{start, count};
    }

    bool open(quint64 index, quint64 offset)
    {
        const bool isDictionary = m_bytes.at(offset) >> 4 == kDictionary;
        const quint64 width = m_trailer.referenceWidth;
        const auto references = extent(offset, isDictionary ? 2 * width : width);
        if (!references || m_open.size() >= m_maxDepth)
            return false;
        // Each key and each value is a value of the tree at least once.
        const quint64 entries = references->count * (isDictionary ? 2 : 1);
        if (entries >= m_maxValues)
            return false;
        Open open{index, references->start, references->count, isDictionary};
        if (isDictionary) {
            // The keys, all texts, before the values.
            open.referencesAt += references->count * width;
            for (quint64 i = 0; i < references->count; ++i) {
                const auto key = keyText(m_bytes.number(references->start + i * width, width));
                if (!key)
                    return false;
                open.keys.append(*key);
            }
            open.values += references->count;
        } else {
            open.list.reserve(qsizetype(references->count));
        }
        m_made[index] = Made{QVariant(), -1}; // open, until its values are read
        m_open.push_back(std::move(open));
        return true;
    }

    // A dictionary key: a text object, read once like any other.
    std::optional<QString> keyText(quint64 index)
    {
        const auto offset = offsetOf(index);
        if (!offset || (m_bytes.at(*offset) >> 4 != kAscii && m_bytes.at(*offset) >> 4 != kUtf16))
            return std::nullopt;
        const auto made = countedOnce(index, *offset);
        if (!made)
            return std::nullopt;
        return made->value.toString();
    }

    // The text or data object `index` at `offset`, read on its first
    // reference and taken again as it is on every further one.
    std::optional<Made> countedOnce(quint64 index, quint64 offset)
    {
        if (const auto found = m_made.find(index); found != m_made.end())
            return found->second;
        auto value = counted(offset);
        if (!value)
            return std::nullopt;
        return m_made[index] = Made{*value};
    }

    // A text or data object.
    std::optional<QVariant> counted(quint64 offset)
    {
        const unsigned kind = m_bytes.at(offset) >> 4;
        const auto content = extent(offset, kind == kUtf16 ? 2 : 1);
        if (!content)
            return std::nullopt;
        const char *start = m_bytes.pointer(content->start);
        const qsizetype count = qsizetype(content->count);
        if (kind == kData)
            return QVariant(QByteArray(start, count));
        // A NUL cannot stand in a device file's text; a text with one is
        // damage, not a text cut short.
        if (kind == kAscii) {
            if (std::memchr(start, 0, size_t(count)))
                return std::nullopt;
            return QVariant(utf8Text(QByteArrayView(start, count)));
        }
        QString text(count, Qt::Uninitialized);
        for (qsizetype i = 0; i < count; ++i) {
            const char16_t unit = char16_t(m_bytes.number(content->start + 2 * quint64(i), 2));
            if (unit == 0)
                return std::nullopt;
            text[i] = QChar(unit);
        }
        if (!text.isValidUtf16())
            return std::nullopt;
        return QVariant(text);
    }

    // A value of a fixed size; an object that is not one of the format's
    // kinds does not read.
    std::optional<QVariant> scalar(quint64 offset)
    {
        const uint8_t marker = m_bytes.at(offset);
        const unsigned size = marker & 0x0F;
        const auto fits = [&](quint64 bytes) { return bytes <= m_trailer.tableOffset - offset - 1; };
        switch (marker >> 4) {
        case kSingleton:
            if (marker == 0x08 || marker == 0x09)
                return QVariant(marker == 0x09);
            return std::nullopt;
        case kInteger: {
            // 1, 2 and 4 bytes hold an unsigned number, 8 bytes a signed one;
            // of 16 bytes the low 8 count.
            if (size > 4 || !fits(quint64(1) << size))
                return std::nullopt;
            const quint64 width = quint64(1) << size;
            return QVariant(
                qint64(m_bytes.number(offset + 1 + width - std::min<quint64>(width, 8), std::min<quint64>(width, 8))));
        }
        case kReal: {
            if ((size != 2 && size != 3) || !fits(quint64(1) << size))
                return std::nullopt;
            const quint64 bits = m_bytes.number(offset + 1, quint64(1) << size);
            if (size == 3)
                return QVariant(std::bit_cast<double>(bits));
            return QVariant(double(std::bit_cast<float>(uint32_t(bits))));
        }
        case kDate: // a kind the device data do not use
            return marker == 0x33 && fits(8) ? std::optional<QVariant>(QVariant()) : std::nullopt;
        case kUid:
            return size < 8 && fits(size + 1) ? std::optional<QVariant>(QVariant()) : std::nullopt;
        default:
            return std::nullopt;
        }
    }

    const Bytes m_bytes;
    const Trailer m_trailer;
    const size_t m_maxDepth;
    quint64 m_budget; // bytes the objects not read yet may still take
    const quint64 m_maxValues;
    // Containers, texts and data read (or open: height -1), by object.
    std::unordered_map<quint64, Made> m_made;
    std::vector<Open> m_open;
};

} // namespace

std::optional<QVariant> parse(const QByteArray &bytes, const PropertyListLimits &limits)
{
    if (!bytes.startsWith("bplist00"))
        return std::nullopt;
    const Bytes view(bytes);
    const auto trailer = trailerOf(view);
    if (!trailer)
        return std::nullopt;
    return Reader(view, *trailer, limits).run();
}

} // namespace BinaryPropertyList
