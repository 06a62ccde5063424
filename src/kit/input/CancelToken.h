#pragma once


#include <atomic>
#include <memory>

namespace kit {

// A task's view of its cancellation: set when its key changes or its node leaves.
class CancelToken
{
public:
    CancelToken() : flag_(std::make_shared<std::atomic<bool>>(false)) {}
    bool isCancelled() const { return flag_->load(); }
    void cancel() const { flag_->store(true); }

private:
    std::shared_ptr<std::atomic<bool>> flag_;
};

} // namespace kit
