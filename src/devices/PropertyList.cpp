#include "devices/PropertyList.h"

#include "devices/BinaryPropertyList.h"
#include "devices/DeviceFile.h"
#include "devices/XmlPropertyList.h"

namespace PropertyList {

namespace {

// Device type property lists are a few kilobytes; anything near this bound is
// not one.
constexpr qint64 kMaxBytes = 16 * 1024 * 1024;

// Device data nest a few levels deep and hold a few hundred values; a list
// far beyond either is not one of ours. Four million values, at 32 bytes
// each, keep a list's tree near 128 MB, however the file shares its objects.
constexpr PropertyListLimits kLimits{64, 4 * 1024 * 1024};

} // namespace

std::optional<QVariant> parse(const QByteArray &bytes)
{
    if (bytes.isEmpty() || bytes.size() > kMaxBytes)
        return std::nullopt;
    if (bytes.startsWith("bplist00"))
        return BinaryPropertyList::parse(bytes, kLimits);
    return XmlPropertyList::parse(bytes, kLimits);
}

std::optional<QVariant> read(const QString &path)
{
    const std::optional<QByteArray> bytes = DeviceFile::read(path, kMaxBytes);
    if (!bytes)
        return std::nullopt;
    return parse(*bytes);
}

} // namespace PropertyList
