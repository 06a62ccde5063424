/*
 * Delays an action until restarts stop coming. Timers already started still fire, but each checks
 * its own token copy, which the next restart, cancel() or the destructor has cancelled.
 */
#include "window/SearchDebounce.h"

#include <QTimer>

SearchDebounce::SearchDebounce(QObject *context)
    : m_context(context),
      m_timer([](int ms, QObject *ctx, std::function<void()> fire) { QTimer::singleShot(ms, ctx, std::move(fire)); })
{
}

SearchDebounce::~SearchDebounce()
{
    m_token.cancel();
}

void SearchDebounce::restart(std::function<void(kit::CancelToken)> action)
{
    m_token.cancel();
    m_token = kit::CancelToken();
    const kit::CancelToken token = m_token;
    m_timer(delayMs, m_context, [token, action = std::move(action)] {
        if (!token.isCancelled())
            action(token);
    });
}
