#include "devices/PropertyList.h"

#include "catalog/Utf8Text.h"
#include "devices/BinaryPlistCheck.h"
#include "devices/DeviceFile.h"
#include "devices/XmlPlistCheck.h"

#include <QVariantList>
#include <QVariantMap>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <plist/plist.h>

namespace PropertyList {

namespace {

// Device type property lists are a few kilobytes; anything near this bound is
// not one, and the reader takes its length as a 32-bit number.
constexpr qint64 kMaxBytes = 16 * 1024 * 1024;

// Device data nest a few levels deep; a deeper list is not one of ours and
// is refused before the library, which recurses once per level, sees it.
constexpr int kMaxDepth = 64;

struct PlistFree {
    void operator()(void *node) const { plist_free(static_cast<plist_t>(node)); }
};

// A string node's text, read with its length. Nothing for a text with a NUL
// inside: the library's copying readers abort the process on one, and no
// device file holds one, so such a list is damaged.
std::optional<QString> stringValue(plist_t node)
{
    uint64_t length = 0;
    const char *text = plist_get_string_ptr(node, &length);
    if (!text || length > uint64_t(kMaxBytes) || std::memchr(text, 0, size_t(length)))
        return std::nullopt;
    return utf8Text(QByteArrayView(text, qsizetype(length)));
}

// Nothing when a text anywhere below `node` is damaged; the whole list then
// counts as unreadable.
std::optional<QVariant> convert(plist_t node, int depth)
{
    if (depth > kMaxDepth)
        return QVariant();
    switch (plist_get_node_type(node)) {
    case PLIST_DICT: {
        QVariantMap map;
        plist_dict_iter iterator = nullptr;
        plist_dict_new_iter(node, &iterator);
        if (!iterator)
            return map;
        const std::unique_ptr<void, decltype(&std::free)> iteratorOwner(iterator, &std::free);
        for (;;) {
            // The iterator's key copy aborts on a key with a NUL inside;
            // binary lists with one were refused before parsing, and the
            // XML reader refuses a NUL character reference.
            char *key = nullptr;
            plist_t value = nullptr;
            plist_dict_next_item(node, iterator, &key, &value);
            const std::unique_ptr<char, decltype(&std::free)> keyOwner(key, &std::free);
            if (!value)
                break;
            auto converted = convert(value, depth + 1);
            if (!converted)
                return std::nullopt;
            map.insert(utf8Text(key), *converted);
        }
        return map;
    }
    case PLIST_ARRAY: {
        QVariantList list;
        const uint32_t count = plist_array_get_size(node);
        for (uint32_t index = 0; index < count; ++index) {
            auto converted = convert(plist_array_get_item(node, index), depth + 1);
            if (!converted)
                return std::nullopt;
            list.append(*converted);
        }
        return list;
    }
    case PLIST_STRING: {
        auto text = stringValue(node);
        if (!text)
            return std::nullopt;
        return QVariant(*text);
    }
    case PLIST_BOOLEAN: {
        uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return QVariant(bool(value));
    }
    case PLIST_UINT: {
        uint64_t value = 0;
        plist_get_uint_val(node, &value);
        // Above the signed range it was a negative number in the file, in
        // two's complement.
        return QVariant(qint64(value));
    }
    case PLIST_REAL: {
        double value = 0;
        plist_get_real_val(node, &value);
        return QVariant(value);
    }
    case PLIST_DATA: {
        uint64_t length = 0;
        const char *bytes = plist_get_data_ptr(node, &length);
        if (length > uint64_t(kMaxBytes))
            return std::nullopt;
        return QVariant(QByteArray(bytes, qsizetype(length)));
    }
    default:
        return QVariant();
    }
}

} // namespace

std::optional<QVariant> parse(const QByteArray &bytes)
{
    if (bytes.isEmpty() || bytes.size() > kMaxBytes)
        return std::nullopt;
    // The library asserts on a NUL inside a binary list's text while it
    // converts, and runs out of stack on a deeply nested list; such a file
    // is refused before it is handed over.
    const bool binary = bytes.startsWith("bplist00");
    if (binary ? !BinaryPlistCheck::textsAreClean(bytes) || !BinaryPlistCheck::nestsWithin(bytes, kMaxDepth)
               : !XmlPlistCheck::nestsWithin(bytes, kMaxDepth))
        return std::nullopt;
    plist_t root = nullptr;
    plist_from_memory(bytes.constData(), uint32_t(bytes.size()), &root);
    if (!root)
        return std::nullopt;
    const std::unique_ptr<void, PlistFree> owner(root);
    return convert(root, 0);
}

std::optional<QVariant> read(const QString &path)
{
    const std::optional<QByteArray> bytes = DeviceFile::read(path, kMaxBytes);
    if (!bytes)
        return std::nullopt;
    return parse(*bytes);
}

} // namespace PropertyList
