#include "window/WindowApplication.h"

#include "app/AppModel.h"
#include "catalog/AppLanguage.h"
#include "window/MainWindow.h"
#include "window/SingleInstance.h"
#include "window/SupportState.h"
#include "window/WindowAppearance.h"
#include "window/WindowSettings.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QStyleFactory>
#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace WindowApplication {

namespace {

// glibc gives threads that allocate at the same time arenas of their own, up
// to eight per core, and keeps what is freed in an arena for that arena's
// later use. The window's threads come and go (each video player starts a
// dozen for its decoders, pictures are decoded on the thread pool), so a long
// session left the memory of threads long gone in arenas no thread used any
// more: a hundred megabytes and more resident beyond what the window held.
// With two arenas, freed memory is where the next allocation finds it. Few
// threads allocate large blocks at the same moment (a picture, a video
// frame), and small blocks come from each thread's own cache without a lock.
// Set before the first thread starts.
void shareAllocatorArenas()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 2);
#endif
}

} // namespace

QString addressArgument(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i).startsWith(QLatin1String("vitrolan:")))
            return arguments.at(i);
    }
    return {};
}

void takeHandOvers(SingleInstance &instance, MainWindow &window)
{
    QObject::connect(&instance, &SingleInstance::received, &window, [&window](const QString &line) {
        if (!line.isEmpty())
            window.openAddress(line);
        window.raise();
        window.activateWindow();
    });
}

int run(int argc, char **argv)
{
    shareAllocatorArenas();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vitrolan"));
    QApplication::setApplicationName(QStringLiteral("Vitrolan"));
    QApplication::setDesktopFileName(QStringLiteral("vitrolan"));
    AppLanguage::installTranslator();

    const QString settingsFile = WindowSettings::userFile();
    const QString address = addressArgument(QApplication::arguments());
    const QString socket = SingleInstance::socketPath(settingsFile);
    SingleInstance instance(socket);
    if (!instance.listen()) {
        // Another window runs for these settings: it takes the address (or
        // just comes forward) and this start ends. A second window on the
        // same settings is never opened, also when the first does not answer.
        if (SingleInstance::forward(socket, address))
            return 0;
        const QByteArray message =
            QCoreApplication::translate("Window", "Vitrolan läuft schon mit diesen Einstellungen, antwortet aber nicht.").toUtf8()
            + '\n';
        std::fwrite(message.constData(), 1, size_t(message.size()), stderr);
        return 1;
    }

    WindowSettings opened(settingsFile);
    QSettings &settings = opened.settings();

    // The desktop's look is read before our palette replaces it.
    const bool desktopDark = WindowAppearance::isDark(QApplication::palette());
    const WindowAppearance::Look look = WindowAppearance::choose(WindowAppearance::variable(), desktopDark);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(WindowAppearance::palette(look));

    AppModel model(&settings, QLocale::system());
    // The store is asked for the storefront list (and then the last app)
    // while the window is built; the window's own launch finds it started.
    model.start();
    SupportState support(&settings, SupportState::Services::standard());
    // The window takes its scheme from the palette just set.
    MainWindow window(model, support);
    if (const QScreen *screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window.resize(window.size().boundedTo(area.size()).expandedTo(window.minimumSizeHint()));
        window.move(area.center() - window.rect().center());
    }
    takeHandOvers(instance, window);
    window.show();
    if (!address.isEmpty())
        window.openAddress(address);
    return app.exec();
}

} // namespace WindowApplication
