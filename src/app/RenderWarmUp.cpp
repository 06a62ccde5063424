#include "app/RenderWarmUp.h"

#include "kit/text/FontCache.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QThreadPool>

namespace RenderWarmUp {

void start()
{
    // One worker, the font configuration first: the first layout needs it a
    // few milliseconds from now, the first decode only after that layout.
    // Fonts need the GUI application's platform.
    const bool fonts = qGuiApp != nullptr;
    QThreadPool::globalInstance()->start([fonts] {
        // The font configuration's rendering settings apply to the embedded
        // fonts too; a first layout that comes while it loads waits for it.
        if (fonts)
            kit::FontCache::loadConfiguration();
        // Lists the plug-ins by loading every one, as the first decode of an
        // image without a format name would.
        QImageReader::supportedImageFormats();
    });
}

} // namespace RenderWarmUp
