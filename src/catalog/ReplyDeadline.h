#pragma once

#include <QTimer>

class QNetworkReply;

// An overall limit on one network reply. Qt's transfer time-out only measures
// silence and starts again with every byte, so a server that drips its answer
// a byte at a time is never cut off by it; this timer aborts the reply once
// the whole exchange has taken longer than the limit, however busy the line.
//
// Lives beside the awaited reply (in the awaiting coroutine's frame) on the
// reply's thread; must not outlive the reply.
class ReplyDeadline {
public:
    ReplyDeadline(QNetworkReply *reply, int milliseconds);
    ReplyDeadline(const ReplyDeadline &) = delete;
    ReplyDeadline &operator=(const ReplyDeadline &) = delete;

    // Whether the reply was aborted because its time ran out.
    bool expired() const { return m_expired; }

private:
    QTimer m_timer;
    bool m_expired = false;
};
