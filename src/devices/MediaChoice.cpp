#include "devices/MediaChoice.h"

#include <QHash>

MediaChoice::Status MediaChoice::status() const
{
    if (!pick)
        return Status::missing;
    // Only the chain's first entry was tried, and it delivered.
    return steps.size() == 1 ? Status::native : Status::fallback;
}

size_t qHash(const MediaChoice::Step &step, size_t seed) noexcept
{
    return qHashMulti(seed, step.pick, step.found);
}
