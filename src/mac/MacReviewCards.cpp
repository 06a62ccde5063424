/*
 * Keeps the review cards of one key and decides when to load them and which answers count. A load
 * calls begin, sends its request if that returns true, and hands the result to accept; drawing
 * reads shown.
 */
#include "mac/MacReviewCards.h"

#include <QSet>

QString MacReviewCards::Key::text() const
{
    // App 123 in storefront de without a language gives "123|de|-".
    return app + QLatin1Char('|') + storefront + QLatin1Char('|') + language.value_or(QStringLiteral("-"));
}

MacReviewCards::Key MacReviewCards::keyOf(const Product &product)
{
    return {product.id, product.storefront, product.requestedLanguage ? product.requestedLanguage : product.storefrontLanguage};
}

bool MacReviewCards::wantsReviews(const Product &product)
{
    const auto &rating = product.attributes.userRating;
    return rating && rating->ratingCount.value_or(0) > 0;
}

QList<Review> MacReviewCards::firstDistinct(const QList<Review> &reviews)
{
    QList<Review> out;
    QSet<QString> seen;
    for (const Review &review : reviews) {
        // Repeats do not use up the limit: ids a, b, a, c give a, b, c.
        if (out.size() >= limit)
            break;
        if (seen.contains(review.id))
            continue;
        seen.insert(review.id);
        out.append(review);
    }
    return out;
}

QList<Review> MacReviewCards::shown(const Key &key) const
{
    return m_key == key ? m_reviews : QList<Review>{};
}

bool MacReviewCards::begin(const Key &key)
{
    if (m_key != key) {
        m_key = key;
        m_reviews.clear();
    }
    // Stays true for the same key while its list is empty, also after an empty or failed answer.
    return m_reviews.isEmpty();
}

bool MacReviewCards::accept(const Key &key, bool cancelled, const StoreResult<StoreAPI::ReviewBatch> &answer)
{
    if (cancelled || m_key != key)
        return false;
    // A failed request shows no cards; nothing is retried.
    QList<Review> reviews = answer ? firstDistinct(answer->reviews) : QList<Review>{};
    if (reviews == m_reviews)
        return false;
    m_reviews = std::move(reviews);
    return true;
}
