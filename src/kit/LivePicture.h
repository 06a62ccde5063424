#pragma once

#include "kit/ImageProvider.h"
#include "kit/View.h"

#include <QImage>
#include <QMutex>

#include <functional>
#include <memory>
#include <vector>

namespace kit {

// A picture that changes on its own, many times a second (a playing video),
// without the page being evaluated again: the node that shows it
// (`kit::livePicture`) reads the newest frame when it paints, and every host
// that placed such a node hears of a new frame and repaints the node's area
// alone. Frames are set on the main thread; painters on any thread read them.
class LivePicture {
public:
    QImage frame() const;
    // Stores the frame and tells the watching hosts.
    void setFrame(QImage frame);

    // A host's listener, told which picture changed. Held weakly: a host
    // that went away is simply no longer told.
    using Watcher = std::function<void(const LivePicture *)>;
    void watch(const std::shared_ptr<Watcher> &watcher);

private:
    mutable QMutex m_mutex;
    QImage m_frame;
    std::vector<std::weak_ptr<Watcher>> m_watchers;
};

// Shows `picture`'s newest frame in the proposed size (nothing until the
// first frame); a new frame repaints only this view's area.
View livePicture(std::shared_ptr<LivePicture> picture, ContentMode mode);

} // namespace kit
