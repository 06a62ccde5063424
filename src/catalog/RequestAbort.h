#pragma once

#include <memory>

class QNetworkReply;

// Lets whoever started a store request stop it: abort() ends the transfer at
// once (the request then answers with a TransportError whose code is
// QNetworkReply::OperationCanceledError), and a request started after the
// abort is never sent. Copies share one state, so the owner keeps one copy
// and hands another to the request. Used on the thread that sends.
class RequestAbort {
public:
    RequestAbort();

    void abort() const;
    bool isAborted() const;

    // The request's side: the reply to abort while it runs (aborted at once
    // when abort() came first), and the end of the transfer.
    void attach(QNetworkReply *reply) const;
    void detach() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};
