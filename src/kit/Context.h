#pragma once

#include "kit/Environment.h"
#include "kit/StateStore.h"

#include <QString>

namespace kit {

// Lazy content: built during evaluation with the environment and state of its place.
class Context {
public:
    Context(const Environment &env, StateStore &store, quint64 identity) : m_env(env), m_store(store), m_identity(identity) {}
    const Environment &env() const { return m_env; }
    template <class T> State<T> state(const QString &key, const T &initial)
    {
        return State<T>(&m_store, m_identity, key, initial);
    }

private:
    const Environment &m_env;
    StateStore &m_store;
    quint64 m_identity;
};

} // namespace kit
