#pragma once

// A still render's first layout and first image decode each begin by loading
// something once per process: the font configuration (read when the first
// embedded font is opened) and the image format plug-ins (opened by the first
// decode, which every other decode then waits for). Started on the thread
// pool before the store requests, both are loaded while the run only waits
// for the network.
namespace RenderWarmUp {

// Returns at once; the loads run on the global thread pool. A first layout or
// decode that comes while they run waits for them rather than loading again.
void start();

} // namespace RenderWarmUp
