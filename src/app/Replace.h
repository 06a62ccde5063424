#pragma once

// Stores `value` in `field` when they differ; true when it did. The model's
// parts announce a field only when its value really changed.
template <typename T> bool replace(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}
