#pragma once

#include "SpinUntil.h"
#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>

// Runs a coroutine to its end on a nested event loop and hands back its
// result; absent when it hung (did not finish within `timeout`). Unlike
// QCoro::waitFor it needs no default-constructible result (Result<T, E> has
// none), and a late finish after a time-out writes into shared state, never
// into a finished test's stack.
namespace AwaitTaskDetail {

template <typename T> struct State {
    std::optional<T> result;
    QPointer<QEventLoop> loop;
};

template <typename T> QCoro::Task<> collect(QCoro::Task<T> task, std::shared_ptr<State<T>> state)
{
    state->result.emplace(co_await std::move(task));
    if (state->loop)
        state->loop->quit();
}

} // namespace AwaitTaskDetail

template <typename T> std::optional<T> awaitTask(QCoro::Task<T> &&task, std::chrono::milliseconds timeout = hangLimit)
{
    auto state = std::make_shared<AwaitTaskDetail::State<T>>();
    QEventLoop loop;
    state->loop = &loop;
    auto runner = AwaitTaskDetail::collect(std::move(task), state);
    if (!state->result) {
        QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
        loop.exec();
    }
    state->loop = nullptr;
    return std::move(state->result);
}
