/*
 * Passes only the id to the hash, so models that compare equal hash equally even if their names or
 * chains differ.
 */
#include "devices/DeviceModel.h"

#include <QHash>

size_t qHash(const DeviceModel &model, size_t seed) noexcept
{
    return qHash(model.id, seed);
}
