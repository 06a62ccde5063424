#pragma once

#include "catalog/Review.h"
#include "catalog/StoreAPI.h"
#include "subpages/LoadKey.h"

#include <QList>
#include <QSet>
#include <QString>
#include <optional>

// The paging rules of the reviews sub-page, apart from any request: which
// offset to ask for next, when to stop, and how an answer joins the list.
// Strictly one request at a time; every request carries a ticket, and only
// the answer to the running ticket is taken.
//
// Paging ends for good in three ways: an answer without a next offset, a
// failed request, or an answer with a next offset that adds no review (no
// new last card appears, so nothing asks for more).
//
// A change of key (app, storefront, language) clears the list and starts
// again at offset 0, and the answer of a request made under the old key is
// dropped instead of being appended to the new country's reviews; a review
// repeated inside one answer is listed once, first place wins, so no two
// cards share an identity.
class ReviewPaging {
public:
    struct Request {
        quint64 ticket = 0;
        LoadKey key;
        qint64 offset = 0;
    };
    enum class Footer { nothing, spinner, failed, noReviews };

    // A different key starts over; answers to earlier tickets are dropped.
    // Returns whether it started over.
    bool setKey(const LoadKey &key);
    const LoadKey &key() const { return m_key; }

    const QList<Review> &reviews() const { return m_reviews; }
    std::optional<qint64> next() const { return m_next; }
    bool loading() const { return m_loading; }
    bool failed() const { return m_failed; }
    Footer footer() const;

    // The page appeared: only an empty page asks for its first reviews.
    bool wantsLoadOnAppear() const { return m_reviews.isEmpty(); }
    // A card appeared: the last card asks for the next page.
    bool wantsLoadAfterCard(const QString &id) const;

    // The next request, unless one is running or paging has ended.
    std::optional<Request> begin();
    // The answer to `ticket`: a page, or nothing for any failure. Returns
    // false when the answer was dropped (not the running request).
    bool finish(quint64 ticket, const std::optional<StoreAPI::ReviewBatch> &answer);

private:
    LoadKey m_key;
    QList<Review> m_reviews;
    QSet<QString> m_ids;
    std::optional<qint64> m_next = 0;
    bool m_loading = false;
    bool m_failed = false;
    quint64 m_ticket = 0; // the running request's ticket, or the last one given
};
