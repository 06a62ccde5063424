#include "catalog/RequestAbort.h"

#include <QNetworkReply>
#include <QPointer>

struct RequestAbort::State {
    bool aborted = false;
    QPointer<QNetworkReply> reply;
};

RequestAbort::RequestAbort() : m_state(std::make_shared<State>()) {}

void RequestAbort::abort() const
{
    m_state->aborted = true;
    // Taken out first: abort() emits finished synchronously, and the request
    // resumes (and detaches) inside that call.
    const QPointer<QNetworkReply> reply = std::exchange(m_state->reply, nullptr);
    if (reply && !reply->isFinished())
        reply->abort();
}

bool RequestAbort::isAborted() const
{
    return m_state->aborted;
}

void RequestAbort::attach(QNetworkReply *reply) const
{
    m_state->reply = reply;
    if (m_state->aborted)
        abort();
}

void RequestAbort::detach() const
{
    m_state->reply = nullptr;
}
