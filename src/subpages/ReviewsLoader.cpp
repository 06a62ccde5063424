/*
 * Carries out the requests that ReviewPaging allows. load() starts one without waiting for its
 * answer; run() passes the answer back to the pager and reports a change if it was taken. Abort
 * handle and ticket each stop a late answer.
 */
#include "subpages/ReviewsLoader.h"

ReviewsLoader::~ReviewsLoader()
{
    m_abort.abort();
}

void ReviewsLoader::setKey(const LoadKey &key)
{
    if (m_pager.setKey(key))
        m_abort.abort();
}

void ReviewsLoader::load()
{
    const std::optional<ReviewPaging::Request> request = m_pager.begin();
    if (!request)
        return;
    // setKey() may have aborted the old handle; reusing it would make run() drop the new answer.
    m_abort = RequestAbort();
    changed();
    // Fire and forget: the frame lives until the request ends.
    run(weak_from_this(), *request, m_abort);
}

void ReviewsLoader::changed()
{
    if (onChange)
        onChange();
}

QCoro::Task<> ReviewsLoader::run(std::weak_ptr<ReviewsLoader> loader, ReviewPaging::Request request, RequestAbort abort)
{
    StoreResult<StoreAPI::ReviewBatch> answer =
        co_await StoreAPI::reviews(request.key.app, request.key.storefront, request.key.language, request.offset, abort);
    const std::shared_ptr<ReviewsLoader> self = loader.lock();
    if (!self || abort.isAborted())
        co_return;
    std::optional<StoreAPI::ReviewBatch> page;
    if (answer)
        page = std::move(answer).value();
    if (self->m_pager.finish(request.ticket, page))
        self->changed();
}
