/*
 * Keeps the paging state as plain data, with no request of its own. begin() marks a request as
 * running and gives it a new ticket; finish() takes the answer only if that ticket is still
 * current. setKey() moves the ticket on, so an answer asked for earlier no longer matches.
 */
#include "subpages/ReviewPaging.h"

bool ReviewPaging::setKey(const LoadKey &key)
{
    if (key == m_key)
        return false;
    m_key = key;
    m_reviews.clear();
    m_ids.clear();
    m_next = 0;
    m_loading = false;
    m_failed = false;
    ++m_ticket; // the running request, if any, is no longer ours
    return true;
}

ReviewPaging::Footer ReviewPaging::footer() const
{
    if (m_loading)
        return Footer::spinner;
    if (m_failed)
        return Footer::failed;
    if (m_reviews.isEmpty() && !m_next)
        return Footer::noReviews;
    return Footer::nothing;
}

bool ReviewPaging::wantsLoadAfterCard(const QString &id) const
{
    return !m_reviews.isEmpty() && m_reviews.last().id == id;
}

std::optional<ReviewPaging::Request> ReviewPaging::begin()
{
    if (m_loading || !m_next)
        return std::nullopt;
    m_loading = true;
    return Request{++m_ticket, m_key, *m_next};
}

bool ReviewPaging::finish(quint64 ticket, const std::optional<StoreAPI::ReviewBatch> &answer)
{
    if (!m_loading || ticket != m_ticket)
        return false;
    m_loading = false;
    if (!answer) {
        m_failed = true;
        // Without a next offset begin() gives no further request, until a different key resets it
        // to 0.
        m_next = std::nullopt;
        return true;
    }
    for (const Review &review : answer->reviews) {
        if (m_ids.contains(review.id))
            continue;
        m_ids.insert(review.id);
        m_reviews.append(review);
    }
    m_next = answer->next;
    return true;
}
