#pragma once

#include <QList>
#include <QString>
#include <optional>

class JsonObjectReader;

// One price offer of an app or an in-app purchase.
struct Offer {
    std::optional<QString> type; // the pages look for "buy"
    std::optional<double> price;
    std::optional<QString> priceFormatted;

    bool operator==(const Offer &) const = default;
    static bool decodeFields(JsonObjectReader &in, Offer &out);

    // The first "buy" offer's formatted price when that offer costs
    // something; none for a free app. Only the first buy offer counts, paid
    // or not.
    static std::optional<QString> paidPrice(const QList<Offer> &offers);
};

size_t qHash(const Offer &offer, size_t seed = 0) noexcept;
