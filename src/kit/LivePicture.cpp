#include "kit/LivePicture.h"

#include <algorithm>

namespace kit {

QImage LivePicture::frame() const
{
    const QMutexLocker lock(&mutex_);
    return frame_;
}

void LivePicture::setFrame(QImage frame)
{
    std::vector<std::shared_ptr<Watcher>> told;
    {
        const QMutexLocker lock(&mutex_);
        frame_ = std::move(frame);
        std::erase_if(watchers_, [](const std::weak_ptr<Watcher> &w) { return w.expired(); });
        for (const std::weak_ptr<Watcher> &w : watchers_) {
            if (std::shared_ptr<Watcher> watcher = w.lock())
                told.push_back(std::move(watcher));
        }
    }
    // Outside the lock: a watcher may paint, which reads the frame.
    for (const std::shared_ptr<Watcher> &watcher : told)
        (*watcher)(this);
}

void LivePicture::watch(const std::shared_ptr<Watcher> &watcher)
{
    const QMutexLocker lock(&mutex_);
    for (const std::weak_ptr<Watcher> &w : watchers_) {
        if (w.lock() == watcher)
            return;
    }
    watchers_.push_back(watcher);
}

} // namespace kit
