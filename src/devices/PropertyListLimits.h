#pragma once

#include <QtGlobal>

// What a property list may hold before it counts as no device list: the
// readers refuse a list beyond either bound as soon as they meet it.
struct PropertyListLimits {
    // Arrays and dictionaries nested in one another.
    int depth;
    // Values in the tree, keys included, each reference to a shared object
    // counted as its own copy.
    quint64 values;
};
