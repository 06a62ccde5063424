#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <chrono>

// Tests wait for what they expect to happen, never for a fixed time. The
// limit only ends a test that hangs (an answer that never comes), so it lies
// far beyond any wait on a heavily loaded machine.
inline constexpr std::chrono::milliseconds hangLimit = std::chrono::minutes(2);

// Runs the event loop until `done` holds; false only when the limit passed first.
template <typename Predicate> bool spinUntil(Predicate done, std::chrono::milliseconds limit = hangLimit)
{
    const QDeadlineTimer deadline(limit);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}
