#include "app/RenderWarmUp.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImageReader>
#include <QRawFont>
#include <QThreadPool>

namespace RenderWarmUp {

void start()
{
    // One worker, the font configuration first: the first layout needs it a
    // few milliseconds from now, the first decode only after that layout.
    // Fonts need the GUI application's platform.
    const bool fonts = qGuiApp != nullptr;
    QThreadPool::globalInstance()->start([fonts] {
        // Opening any font through the platform's font database reads the
        // font configuration (its rendering settings apply to the embedded
        // fonts too); the font itself is thrown away with this thread's copy.
        if (fonts) {
            QFile file(QStringLiteral(":/fonts/Inter-Regular.otf"));
            if (file.open(QIODevice::ReadOnly))
                QRawFont(file.readAll(), 16, QFont::PreferNoHinting);
        }
        // Lists the plug-ins by loading every one, as the first decode of an
        // image without a format name would.
        QImageReader::supportedImageFormats();
    });
}

} // namespace RenderWarmUp
