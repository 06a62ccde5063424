#pragma once

#include <atomic>
#include <memory>

namespace kit {

// A flag that the starter of a task raises to tell the task its result is no
// longer wanted: a view task's when its key changes or its node leaves, the
// sidebar's search when the text changes. Copies share one flag, which any
// thread may read.
class CancelToken {
public:
    CancelToken() : m_flag(std::make_shared<std::atomic<bool>>(false)) {}
    bool isCancelled() const { return m_flag->load(); }
    void cancel() const { m_flag->store(true); }

private:
    std::shared_ptr<std::atomic<bool>> m_flag;
};

} // namespace kit
