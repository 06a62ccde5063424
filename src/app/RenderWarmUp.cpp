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
    QThreadPool *pool = QThreadPool::globalInstance();
    // Lists the plug-ins by loading every one, as the first decode of an
    // image without a format name would.
    pool->start([] { QImageReader::supportedImageFormats(); });
    // Opening any font through the platform's font database reads the font
    // configuration (its rendering settings apply to the embedded fonts too);
    // the font itself is thrown away with this thread's copy. Fonts need the
    // GUI application's platform.
    if (!qGuiApp)
        return;
    pool->start([] {
        QFile file(QStringLiteral(":/fonts/Inter-Regular.otf"));
        if (file.open(QIODevice::ReadOnly))
            QRawFont(file.readAll(), 16, QFont::PreferNoHinting);
    });
}

} // namespace RenderWarmUp
