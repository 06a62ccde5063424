/*
 * Opens the embedded video module on first need and passes calls on to the two functions it
 * exports. Both public functions go through one cached lookup, so the module is opened at most
 * once.
 */
#include "page/VideoModule.h"

#include "devices/EmbeddedModule.h"

#include <QtGlobal>

VITROLAN_EMBED_FILE(videoModuleBytes, VITROLAN_VIDEO_FILE)

namespace VideoModule {

namespace {

struct Functions {
    VideoAvailableFunction available = nullptr;
    VideoCreateFunction create = nullptr;
};

const Functions &functions()
{
    // A static local runs the lookup once, and a failure is kept as well: later calls neither try
    // again nor repeat the warning.
    static const Functions loaded = [] {
        QString error;
        void *module = EmbeddedModule::open("vitrolan-video", videoModuleBytes(), &error);
        Functions f;
        f.available = reinterpret_cast<VideoAvailableFunction>(EmbeddedModule::find(module, videoAvailableSymbol));
        f.create = reinterpret_cast<VideoCreateFunction>(EmbeddedModule::find(module, videoCreateSymbol));
        // Both or neither: one missing function discards the other, so available() cannot report a
        // player that create() could not make.
        if (!f.available || !f.create) {
            qWarning("Videos show their posters only: the video module did not load (%s)", qUtf8Printable(error));
            return Functions{};
        }
        return f;
    }();
    return loaded;
}

} // namespace

bool available()
{
    return functions().available && functions().available();
}

std::unique_ptr<VideoBackend> create(bool loopingMuted)
{
    return std::unique_ptr<VideoBackend>(functions().create ? functions().create(loopingMuted) : nullptr);
}

} // namespace VideoModule
