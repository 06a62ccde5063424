#pragma once

// Whether Qt Multimedia will find the backend plugin it is about to choose.
// Without one, Qt Multimedia ends the process on its first use ("QtMultimedia
// is not currently supported…") instead of failing, so the video module asks
// this first and the pages keep their posters.
namespace MediaBackendPlugin {

// True when QT_MEDIA_BACKEND names an installed multimedia plugin that loads,
// or, without that variable, when at least one such plugin loads.
bool present();

} // namespace MediaBackendPlugin
