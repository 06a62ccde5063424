#pragma once

#include "catalog/RequestAbort.h"
#include "subpages/ReviewPaging.h"

#include <functional>
#include <memory>

// The reviews sub-page's loading state and its one running request. The page
// owns it (in its view state), so it lives exactly as long as the open
// sub-page: closing the page destroys it, which aborts the running request,
// and the request's task, finding its loader gone, writes nothing.
class ReviewsLoader : public std::enable_shared_from_this<ReviewsLoader> {
public:
    ReviewsLoader() = default;
    ~ReviewsLoader();
    ReviewsLoader(const ReviewsLoader &) = delete;
    ReviewsLoader &operator=(const ReviewsLoader &) = delete;

    const ReviewPaging &pager() const { return m_pager; }

    // The page's product key; a new key aborts the running request and
    // starts the list over.
    void setKey(const LoadKey &key);
    // Asks the store for the next page, unless one is on its way or paging
    // has ended. The answer arrives later, on this thread.
    void load();

    // Called after the loader changed its state on its own (load started,
    // answer taken), so the page draws again.
    std::function<void()> onChange;

private:
    static QCoro::Task<> run(std::weak_ptr<ReviewsLoader> loader, ReviewPaging::Request request, RequestAbort abort);
    void changed();

    ReviewPaging m_pager;
    RequestAbort m_abort;
};
