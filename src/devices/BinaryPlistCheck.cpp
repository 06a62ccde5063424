#include "devices/BinaryPlistCheck.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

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
constexpr unsigned kTypeArray = 0xA;
constexpr unsigned kTypeSet = 0xC; // read like an array
constexpr unsigned kTypeDict = 0xD;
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

// Where an object's content starts and how many units it has: the short
// length of its marker, or the integer object that follows the marker.
struct Extent {
    quint64 start;
    quint64 count;
};

std::optional<Extent> extentAt(const Reader &reader, quint64 offset)
{
    const quint64 count = reader.byte(offset) & 0x0F;
    const quint64 start = offset + 1;
    if (count != kLongLength)
        return Extent{start, count};
    // The length follows as an integer object of 2^n bytes.
    if (start >= reader.size() || (reader.byte(start) >> 4) != kTypeInteger)
        return std::nullopt;
    const quint64 width = quint64(1) << (reader.byte(start) & 0x0F);
    const auto length = reader.number(start + 1, width);
    if (!length)
        return std::nullopt;
    return Extent{start + 1 + width, *length};
}

// The object table as the trailer describes it; nothing when it does not fit
// the file (the library refuses such a file too).
struct Table {
    quint64 offsetWidth;
    quint64 referenceWidth;
    quint64 objectCount;
    quint64 topObject;
    quint64 tableOffset;

    std::optional<quint64> offsetOf(const Reader &reader, quint64 index) const
    {
        return reader.number(tableOffset + index * offsetWidth, offsetWidth);
    }
};

std::optional<Table> tableOf(const Reader &reader)
{
    if (reader.size() < quint64(kHeaderBytes + kTrailerBytes))
        return std::nullopt;
    const quint64 trailer = reader.size() - kTrailerBytes;
    const quint64 offsetWidth = reader.byte(trailer + 6);
    const quint64 referenceWidth = reader.byte(trailer + 7);
    const auto objectCount = reader.number(trailer + 8, 8);
    const auto topObject = reader.number(trailer + 16, 8);
    const auto tableOffset = reader.number(trailer + 24, 8);
    if (offsetWidth < 1 || offsetWidth > 8 || !objectCount || !topObject || !tableOffset || *tableOffset > trailer
        || *objectCount > (trailer - *tableOffset) / offsetWidth)
        return std::nullopt;
    return Table{offsetWidth, referenceWidth, *objectCount, *topObject, *tableOffset};
}

// Whether the object at `offset` is a text without a NUL (or no text at all).
bool objectIsClean(const Reader &reader, quint64 offset)
{
    if (offset >= reader.size())
        return true; // the library refuses an object outside the file
    const unsigned type = reader.byte(offset) >> 4;
    if (type != kTypeAscii && type != kTypeUtf16 && type != kTypeUtf8)
        return true;
    const auto extent = extentAt(reader, offset);
    if (!extent)
        return false;
    const auto zero = reader.hasZeroUnit(extent->start, extent->count, type == kTypeUtf16 ? 2 : 1);
    return zero && !*zero;
}

// The walk of the object graph from the top object, depth first, with the
// open containers on a stack of our own instead of the call stack. Each
// object is walked once; what the walk learns of it (its height, the number
// of values the library's tree holds for it) is kept for every further
// reference to it.
class NestingWalk {
public:
    NestingWalk(const Reader &reader, const Table &table, int maxDepth)
        : m_reader(reader), m_table(table), m_maxDepth(size_t(maxDepth)), m_maxValues(reader.size()),
          m_state(table.objectCount, kUnseen)
    {
        m_open.reserve(m_maxDepth);
    }

    bool run()
    {
        if (m_table.referenceWidth < 1 || m_table.referenceWidth > 8 || m_table.topObject >= m_table.objectCount
            || !visit(m_table.topObject))
            return false;
        while (!m_open.empty()) {
            Container &container = m_open.back();
            if (container.next < container.references) {
                const auto reference =
                    m_reader.number(container.referencesAt + container.next * m_table.referenceWidth, m_table.referenceWidth);
                ++container.next;
                if (!reference || *reference >= m_table.objectCount || !visit(*reference))
                    return false;
                continue;
            }
            const Container done = container;
            m_open.pop_back();
            m_state[done.object] = quint8(done.below + 2);
            m_values[done.object] = done.values;
            if (!noteBelow(done.below + 1, done.values))
                return false;
        }
        return true;
    }

private:
    // Per object: not seen yet, open (on the stack), or 1 + its height (the
    // number of nested containers from it down, 0 for a leaf).
    static constexpr quint8 kUnseen = 0;
    static constexpr quint8 kOpen = 0xFF;

    struct Container {
        quint64 object;
        quint64 referencesAt;
        quint64 references;
        quint64 next = 0;
        int below = 0;      // height of the tallest object below it so far
        quint64 values = 1; // values of its tree so far, itself included
    };

    // Counts an object below the innermost open container (or the top
    // object itself). False when the tree would hold more values than the
    // file has bytes: the library copies a shared object for every reference
    // to it, so forty levels of arrays that each refer twice to the next make
    // a file of 400 bytes a tree of a trillion values. A list without shared
    // containers never comes near the bound, as each value but the top one
    // takes a reference of at least one byte.
    bool noteBelow(int height, quint64 values)
    {
        if (m_open.empty())
            return values <= m_maxValues;
        Container &parent = m_open.back();
        parent.below = std::max(parent.below, height);
        parent.values += values;
        return parent.values <= m_maxValues;
    }

    bool visit(quint64 index)
    {
        const quint8 state = m_state[index];
        if (state == kOpen)
            return false; // a cycle
        if (state != kUnseen) {
            const int height = state - 1;
            return m_open.size() + size_t(height) <= m_maxDepth && noteBelow(height, height == 0 ? 1 : m_values[index]);
        }
        const auto offset = m_table.offsetOf(m_reader, index);
        if (!offset || *offset >= m_reader.size())
            return false;
        const unsigned type = m_reader.byte(*offset) >> 4;
        if (type != kTypeArray && type != kTypeSet && type != kTypeDict) {
            m_state[index] = 1;
            return noteBelow(0, 1);
        }
        const auto extent = extentAt(m_reader, *offset);
        if (!extent || m_open.size() >= m_maxDepth)
            return false;
        // A dictionary lists its key references, then its value references.
        const quint64 perEntry = type == kTypeDict ? 2 : 1;
        if (extent->start > m_reader.size()
            || extent->count > (m_reader.size() - extent->start) / m_table.referenceWidth / perEntry)
            return false;
        m_state[index] = kOpen;
        m_open.push_back(Container{index, extent->start, extent->count * perEntry});
        return true;
    }

    const Reader &m_reader;
    const Table &m_table;
    const size_t m_maxDepth;
    const quint64 m_maxValues;
    std::vector<quint8> m_state;
    std::unordered_map<quint64, quint64> m_values; // of the finished containers
    std::vector<Container> m_open;
};

} // namespace

bool textsAreClean(const QByteArray &bytes)
{
    if (!bytes.startsWith("bplist00"))
        return true;
    const Reader reader(bytes);
    const auto table = tableOf(reader);
    if (!table)
        return false;
    // Every object the table lists, reachable or not: the library may reach
    // any of them through a reference.
    for (quint64 index = 0; index < table->objectCount; ++index) {
        const auto offset = table->offsetOf(reader, index);
        if (!offset || !objectIsClean(reader, *offset))
            return false;
    }
    return true;
}

bool nestsWithin(const QByteArray &bytes, int maxDepth)
{
    Q_ASSERT(maxDepth > 0 && maxDepth < 0xFE);
    if (!bytes.startsWith("bplist00"))
        return true;
    const Reader reader(bytes);
    const auto table = tableOf(reader);
    return table && NestingWalk(reader, *table, maxDepth).run();
}

} // namespace BinaryPlistCheck
