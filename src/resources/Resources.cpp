/*
 * Loads the embedded fonts into Qt's font database and hands out the family names and translation
 * paths that go with the embedded assets.
 */
#include "resources/Resources.h"

#include <QFontDatabase>
#include <QMutex>
#include <QStringList>

namespace Resources {

bool registerFonts()
{
    // Callers on other threads wait here until the first has finished, then get its result.
    static QMutex mutex;
    static bool done = false;
    static bool ok = true;
    QMutexLocker lock(&mutex);
    if (done)
        return ok;
    // Set before loading, so a failure is remembered and not tried again.
    done = true;
    const QStringList files = {
        QStringLiteral(":/fonts/Inter-Light.otf"),  QStringLiteral(":/fonts/Inter-Regular.otf"),
        QStringLiteral(":/fonts/Inter-Medium.otf"), QStringLiteral(":/fonts/Inter-SemiBold.otf"),
        QStringLiteral(":/fonts/Inter-Bold.otf"),   QStringLiteral(":/fonts/Inter-ExtraBold.otf"),
        QStringLiteral(":/fonts/Inter-Black.otf"),  QStringLiteral(":/fonts/MaterialIcons-Regular.ttf"),
    };
    for (const QString &file : files) {
        // A negative id means failure; the loop goes on so the remaining fonts are still
        // registered.
        if (QFontDatabase::addApplicationFont(file) < 0)
            ok = false;
    }
    return ok;
}

QString textFamily()
{
    return QStringLiteral("Inter");
}
QString symbolFamily()
{
    return QStringLiteral("Material Icons");
}

QString translationPath(const QString &language)
{
    return QStringLiteral(":/i18n/vitrolan_") + language + QStringLiteral(".qm");
}

} // namespace Resources
