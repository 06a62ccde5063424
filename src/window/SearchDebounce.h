#pragma once

#include "kit/input/CancelToken.h"

#include <QObject>
#include <functional>

// Runs an action once the search text has rested for the delay: every
// restart disowns the previous wait, so keystrokes closer together than the
// delay give one search, for the text that stands at the end. The timer is
// injectable, so tests decide when a wait ends.
class SearchDebounce {
public:
    static constexpr int delayMs = 300;
    // Calls `fire` after `ms` milliseconds, on the context's thread, unless
    // the context is gone by then.
    using Timer = std::function<void(int ms, QObject *context, std::function<void()> fire)>;

    explicit SearchDebounce(QObject *context);
    ~SearchDebounce();

    void setTimer(Timer timer) { m_timer = std::move(timer); }
    // Cancels the running wait (and the search it started) and waits anew.
    void restart(std::function<void(kit::CancelToken)> action);
    void cancel() { m_token.cancel(); }

private:
    QObject *m_context;
    Timer m_timer;
    kit::CancelToken m_token;
};
