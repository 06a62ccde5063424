#pragma once

#include <QString>
#include <optional>

class JsonObjectReader;

// One customer review; identified by its id (a further page's reviews are
// told from those already listed by it).
struct Review {
    // The developer's answer.
    struct Response {
        std::optional<QString> body;
        std::optional<QString> modified; // ISO 8601 date and time

        bool operator==(const Response &) const = default;
        static bool decodeFields(JsonObjectReader &in, Response &out);
    };

    struct Attributes {
        std::optional<QString> date; // ISO 8601 date and time
        std::optional<qint64> rating;
        std::optional<QString> review;
        std::optional<QString> title;
        std::optional<QString> userName;
        std::optional<Response> developerResponse;

        bool operator==(const Attributes &) const = default;
        static bool decodeFields(JsonObjectReader &in, Attributes &out);
    };

    QString id;
    std::optional<Attributes> attributes;

    bool operator==(const Review &) const = default;
    static bool decodeFields(JsonObjectReader &in, Review &out);
};

size_t qHash(const Review::Response &response, size_t seed = 0) noexcept;
size_t qHash(const Review::Attributes &attributes, size_t seed = 0) noexcept;
size_t qHash(const Review &review, size_t seed = 0) noexcept;
