/*
 * Keeps the newest frame and a list of weakly held listeners under one mutex. setFrame stores the
 * frame and collects strong references to the live listeners, then calls them once the lock is
 * released.
 */
#include "kit/LivePicture.h"

#include <algorithm>

namespace kit {

QImage LivePicture::frame() const
{
    const QMutexLocker lock(&m_mutex);
    return m_frame;
}

void LivePicture::setFrame(QImage frame)
{
    std::vector<std::shared_ptr<Watcher>> told;
    {
        const QMutexLocker lock(&m_mutex);
        m_frame = std::move(frame);
        // Dead entries are pruned only here, so they may stay listed until the next frame.
        std::erase_if(m_watchers, [](const std::weak_ptr<Watcher> &w) { return w.expired(); });
        for (const std::weak_ptr<Watcher> &w : m_watchers) {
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
    const QMutexLocker lock(&m_mutex);
    for (const std::weak_ptr<Watcher> &w : m_watchers) {
        if (w.lock() == watcher)
            return;
    }
    m_watchers.push_back(watcher);
}

} // namespace kit
