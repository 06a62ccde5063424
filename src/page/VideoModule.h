#pragma once

#include "page/video/VideoBackend.h"

#include <memory>

// The video module carried inside the program (video/), loaded on first use.
namespace VideoModule {

// Whether the module loads and finds a working video backend. Loads the
// module on the first call (main thread).
bool available();

// A new player; null when the module cannot be loaded.
std::unique_ptr<VideoBackend> create(bool loopingMuted);

} // namespace VideoModule
