#pragma once

#include "catalog/Product.h"
#include "catalog/Review.h"
#include "catalog/StoreAPI.h"

#include <QList>
#include <QString>
#include <optional>

// The review cards of the Mac page: the first reviews the store answers for
// one app in one storefront and language, loaded once per key.
//
// The cards belong to their key (app, storefront, language). A page that
// shows another key shows no cards until that key's own answer arrives; an
// answer for a key that is no longer shown, or one whose task was
// cancelled, is dropped and leaves the list as it was. (Keying the list by
// the app alone would keep one storefront's reviews under another's page,
// and emptying it on cancellation would lose cards a later answer never
// brings back.)
class MacReviewCards {
public:
    struct Key {
        QString app;
        QString storefront;
        std::optional<QString> language;
        bool operator==(const Key &) const = default;
        // One text for the task key.
        QString text() const;
    };

    static constexpr int limit = 8;

    MacReviewCards() = default;
    // The cards own their request: when the page that shows them goes away,
    // a request still waiting is aborted, so its coroutine ends.
    ~MacReviewCards() { m_requests.abort(); }
    MacReviewCards(const MacReviewCards &) = delete;
    MacReviewCards &operator=(const MacReviewCards &) = delete;
    const RequestAbort &requests() const { return m_requests; }

    // The product's key: the requested language, else the one it came in.
    static Key keyOf(const Product &product);
    // Only apps with ratings have reviews to ask for.
    static bool wantsReviews(const Product &product);
    // The first `limit` reviews, each id once, in answer order.
    static QList<Review> firstDistinct(const QList<Review> &reviews);

    // The cards to draw for `key`: none unless they were loaded for it.
    QList<Review> shown(const Key &key) const;
    // Called when the load task for `key` starts: a new key drops the
    // earlier cards. Whether a request should go out (no cards yet).
    bool begin(const Key &key);
    // The answer of a request for `key`. Whether the list changed.
    bool accept(const Key &key, bool cancelled, const StoreResult<StoreAPI::ReviewBatch> &answer);

private:
    std::optional<Key> m_key;
    QList<Review> m_reviews;
    RequestAbort m_requests;
};
