#pragma once

#include <memory>

// A flag that the starter of a task raises to tell the task its result is no
// longer wanted (the sidebar's search when the text changes). Copies share
// one flag. Main thread only.
class CancelToken {
public:
    CancelToken() : m_cancelled(std::make_shared<bool>(false)) {}

    void cancel() { *m_cancelled = true; }
    bool isCancelled() const { return *m_cancelled; }

private:
    std::shared_ptr<bool> m_cancelled;
};
