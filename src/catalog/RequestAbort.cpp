/*
 * Stops a group of network replies through one state shared by the copies of a handle. A request
 * attaches its reply while the transfer runs and detaches it afterwards; abort() sets the flag and
 * then ends what is attached.
 */
#include "catalog/RequestAbort.h"

#include <QList>
#include <QNetworkReply>
#include <QPointer>

struct RequestAbort::State {
    bool aborted = false;
    QList<QPointer<QNetworkReply>> replies;
};

RequestAbort::RequestAbort() : m_state(std::make_shared<State>()) {}

RequestAbort RequestAbort::tiedTo(const QObject *owner)
{
    RequestAbort abort;
    // The captured copy keeps the shared state alive for as long as the connection exists.
    QObject::connect(owner, &QObject::destroyed, [abort] { abort.abort(); });
    return abort;
}

void RequestAbort::abort() const
{
    // Set before the replies are aborted, so a request attached from inside those calls is stopped
    // too.
    m_state->aborted = true;
    // Taken out first: abort() emits finished synchronously, and each request
    // resumes (and detaches) inside that call.
    const QList<QPointer<QNetworkReply>> running = std::exchange(m_state->replies, {});
    // A reply deleted in the meantime reads as null here.
    for (const QPointer<QNetworkReply> &reply : running)
        if (reply && !reply->isFinished())
            reply->abort();
}

bool RequestAbort::isAborted() const
{
    return m_state->aborted;
}

void RequestAbort::attach(QNetworkReply *reply) const
{
    if (m_state->aborted) {
        reply->abort();
        return;
    }
    m_state->replies.append(reply);
}

void RequestAbort::detach(QNetworkReply *reply) const
{
    m_state->replies.removeIf([reply](const QPointer<QNetworkReply> &p) { return !p || p == reply; });
}
