#include "catalog/ReplyDeadline.h"

#include <QNetworkReply>

ReplyDeadline::ReplyDeadline(QNetworkReply *reply, int milliseconds)
{
    m_timer.setSingleShot(true);
    // The reply as context: a reply gone first takes the connection with it.
    QObject::connect(&m_timer, &QTimer::timeout, reply, [this, reply] {
        if (reply->isFinished())
            return;
        m_expired = true;
        reply->abort();
    });
    m_timer.start(milliseconds);
}
