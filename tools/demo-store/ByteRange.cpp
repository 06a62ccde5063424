/*
 * Reads a Range header into the first and last byte to send; text it cannot take yields the
 * default value, the whole body.
 */
#include "ByteRange.h"

#include <algorithm>
#include <optional>

namespace {

std::optional<qsizetype> number(const QByteArray &text)
{
    // Digits only, since toLongLong would also accept a sign, as in "+5".
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return qsizetype(value);
}

} // namespace

ByteRange ByteRange::parse(const QByteArray &header, qsizetype length)
{
    const QByteArray spec = header.trimmed();
    if (!spec.startsWith("bytes="))
        return {};
    const QByteArray set = spec.mid(6).trimmed();
    const qsizetype dash = set.indexOf('-');
    if (dash < 0 || set.contains(','))
        return {};
    const QByteArray from = set.left(dash).trimmed();
    const QByteArray to = set.mid(dash + 1).trimmed();
    if (from.isEmpty()) {
        // The last `suffix` bytes.
        const std::optional<qsizetype> suffix = number(to);
        if (!suffix)
            return {};
        if (*suffix == 0 || length == 0)
            return {Kind::unsatisfiable};
        // Of 100 bytes, "bytes=-30" gives 70 to 99 and "bytes=-500" gives 0 to 99.
        return {Kind::part, std::max<qsizetype>(0, length - *suffix), length - 1};
    }
    const std::optional<qsizetype> first = number(from);
    // An open end borrows the first position, so the order check below passes.
    const std::optional<qsizetype> last = to.isEmpty() ? first : number(to);
    if (!first || !last || *last < *first)
        return {};
    if (*first >= length)
        return {Kind::unsatisfiable};
    if (to.isEmpty())
        return {Kind::part, *first, length - 1};
    // An end past the body is cut: "bytes=90-200" of 100 gives 90 to 99.
    return {Kind::part, *first, std::min(*last, length - 1)};
}
