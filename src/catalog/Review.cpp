/*
 * Decodes customer reviews from JSON and hashes them. Decoding stops at the first read that
 * returns false, and a review needs its id. The hashes nest like the records: a review's takes in
 * its attributes', which takes in the developer response's.
 */
#include "catalog/Review.h"

#include "catalog/JsonReader.h"
#include "catalog/RecordHash.h"

bool Review::Response::decodeFields(JsonObjectReader &in, Response &out)
{
    return in.optional(QLatin1StringView("body"), out.body) && in.optional(QLatin1StringView("modified"), out.modified);
}

bool Review::Attributes::decodeFields(JsonObjectReader &in, Attributes &out)
{
    return in.optional(QLatin1StringView("date"), out.date) && in.optional(QLatin1StringView("rating"), out.rating)
           && in.optional(QLatin1StringView("review"), out.review) && in.optional(QLatin1StringView("title"), out.title)
           && in.optional(QLatin1StringView("userName"), out.userName)
           && in.optional(QLatin1StringView("developerResponse"), out.developerResponse);
}

bool Review::decodeFields(JsonObjectReader &in, Review &out)
{
    return in.required(QLatin1StringView("id"), out.id) && in.optional(QLatin1StringView("attributes"), out.attributes);
}

size_t qHash(const Review::Response &r, size_t seed) noexcept
{
    return RecordHash::all(seed, r.body, r.modified);
}

size_t qHash(const Review::Attributes &a, size_t seed) noexcept
{
    // These are the fields the defaulted operator== compares. A field added to the struct belongs
    // here too, or values differing just in it will collide.
    return RecordHash::all(seed, a.date, a.rating, a.review, a.title, a.userName, a.developerResponse);
}

size_t qHash(const Review &r, size_t seed) noexcept
{
    return RecordHash::all(seed, r.id, r.attributes);
}
