#pragma once

#include "kit/Environment.h"
#include "kit/StateStore.h"

#include <QString>

namespace kit {

// Lazy content: built during evaluation with the environment and state of its place.
class Context
{
public:
    Context(const Environment &env, StateStore &store, quint64 identity) : env_(env), store_(store), identity_(identity) {}
    const Environment &env() const { return env_; }
    template <class T>
    State<T> state(const QString &key, const T &initial) { return State<T>(&store_, identity_, key, initial); }

private:
    const Environment &env_;
    StateStore &store_;
    quint64 identity_;
};

} // namespace kit
