#pragma once

#include "kit/Animation.h"

#include <QHash>
#include <QString>
#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>

namespace kit {

// Per-node state keyed by identity (position in the tree, list identifiers,
// branch of a condition). Entries survive rebuilds while their node is present
// in an evaluation; entries of nodes that left the tree are dropped.
class StateStore {
public:
    template <class T> T &slot(quint64 identity, const QString &key, const T &initial)
    {
        Entry &entry = m_entries[identity];
        entry.generation = m_generation;
        auto it = entry.values.find(key);
        if (it == entry.values.end() || !std::any_cast<T>(&*it))
            it = entry.values.insert(key, std::any(initial));
        return *std::any_cast<T>(&*it);
    }
    bool has(quint64 identity) const { return m_entries.count(identity) > 0; }

    void beginEvaluation() { ++m_generation; }
    void touch(quint64 identity)
    {
        auto it = m_entries.find(identity);
        if (it != m_entries.end())
            it->second.generation = m_generation;
    }
    // Drops the state of nodes not seen since beginEvaluation; `dropped` sees each value.
    void endEvaluation(const std::function<void(std::any &)> &dropped = {});

    // Called after a state value changed (the host re-evaluates).
    std::function<void()> onChange;
    // Called first when the change happens inside `withAnimation`: the host
    // notes what is shown now so the result can animate from it.
    std::function<void(const Animation &)> onAnimatedChange;
    // Called after a scroll view's offset moved, when nothing else changed:
    // the host moves the placed content instead of evaluating anew.
    std::function<void(quint64 identity)> onScroll;
    void scrolled(quint64 identity)
    {
        if (onScroll)
            onScroll(identity);
        else
            changed();
    }
    void changed()
    {
        if (const Animation *animation = currentAnimation(); animation && onAnimatedChange)
            onAnimatedChange(*animation);
        if (onChange)
            onChange();
    }

private:
    struct Entry {
        QHash<QString, std::any> values;
        quint64 generation = 0;
    };
    std::unordered_map<quint64, Entry> m_entries;
    quint64 m_generation = 0;
};

// Values compared by what they hold. A pointer's target may have changed
// behind it: setting the same pointer again is how a model says so.
template <class T> inline constexpr bool comparedByValue = std::equality_comparable<T> && !std::is_pointer_v<T>;
template <class U> inline constexpr bool comparedByValue<std::shared_ptr<U>> = false;

// A handle on one state value of a node.
template <class T> class State {
public:
    State(StateStore *store, quint64 identity, QString key, const T &initial)
        : m_store(store), m_identity(identity), m_key(std::move(key))
    {
        m_store->slot<T>(m_identity, m_key, initial);
    }
    const T &get() const { return m_store->slot<T>(m_identity, m_key, T()); }
    // Setting the value it already has changes nothing and evaluates nothing
    // (a scroll callback that writes the same state each frame stays cheap);
    // a pointer set again still asks for a new evaluation.
    void set(const T &value)
    {
        T &stored = m_store->slot<T>(m_identity, m_key, value);
        if constexpr (comparedByValue<T>) {
            if (stored == value)
                return;
        }
        stored = value;
        m_store->changed();
    }
    // Sets the value and animates the frames and opacities it changes.
    void set(const T &value, Animation animation)
    {
        withAnimation(animation, [&] { set(value); });
    }

private:
    StateStore *m_store;
    quint64 m_identity;
    QString m_key;
};

} // namespace kit
