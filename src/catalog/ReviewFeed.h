#pragma once

#include "catalog/Result.h"
#include "catalog/Review.h"
#include "catalog/StoreError.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

class JsonObjectReader;

// One page of customer reviews.
struct ReviewFeed {
    // Link of the next page (relative or absolute), while there are more.
    std::optional<QString> next;
    QList<Review> data;

    static Result<ReviewFeed, DecodeError> decode(const QByteArray &json);
    static bool decodeFields(JsonObjectReader &in, ReviewFeed &out);
};
