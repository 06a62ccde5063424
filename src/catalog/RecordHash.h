#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

// Hashing over all fields of the catalog's equatable records: optional
// fields, lists and maps included, so equal values hash alike and an empty
// optional differs from an empty text.
namespace RecordHash {

inline size_t combine(size_t seed, size_t h) noexcept
{
    return seed ^ (h + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// Declared before any definition so each one finds the others.
template <typename T> size_t of(const T &v, size_t seed);
template <typename T> size_t of(const std::optional<T> &v, size_t seed);
template <typename T> size_t of(const QList<T> &v, size_t seed);
template <typename V> size_t of(const QMap<QString, V> &v, size_t seed);

template <typename T> size_t of(const std::optional<T> &v, size_t seed)
{
    return v ? combine(seed ^ 1u, of(*v, seed)) : combine(seed, 0x51ed270bu);
}

template <typename T> size_t of(const QList<T> &v, size_t seed)
{
    size_t h = combine(seed, size_t(v.size()));
    for (const T &e : v)
        h = combine(h, of(e, seed));
    return h;
}

template <typename V> size_t of(const QMap<QString, V> &v, size_t seed)
{
    size_t h = combine(seed, size_t(v.size()));
    for (auto it = v.constBegin(); it != v.constEnd(); ++it)
        h = combine(combine(h, qHash(it.key(), seed)), of(it.value(), seed));
    return h;
}

template <typename T> size_t of(const T &v, size_t seed)
{
    return qHash(v, seed);
}

template <typename... Fields> size_t all(size_t seed, const Fields &...fields)
{
    size_t h = seed;
    ((h = combine(h, of(fields, seed))), ...);
    return h;
}

} // namespace RecordHash
