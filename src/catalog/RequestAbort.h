#pragma once

#include <memory>

class QNetworkReply;
class QObject;

// Lets whoever started store requests stop them: abort() ends every transfer
// still running at once (each request then answers with a TransportError whose
// code is QNetworkReply::OperationCanceledError), and a request started after
// the abort is never sent. Copies share one state, so the owner keeps one copy
// and hands others to its requests; several requests may run under one abort.
// Used on the thread that sends.
class RequestAbort {
public:
    RequestAbort();

    // An abort that fires when `owner` is destroyed: the requests of an object
    // that goes away end instead of waiting, and their coroutine frames are freed.
    static RequestAbort tiedTo(const QObject *owner);

    void abort() const;
    bool isAborted() const;

    // The request's side: the reply to abort while it runs (aborted at once
    // when abort() came first), and the end of its transfer.
    void attach(QNetworkReply *reply) const;
    void detach(QNetworkReply *reply) const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};
