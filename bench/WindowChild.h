#pragma once

// What the window benchmarks share: the real program started in a child
// process (its own settings, an offscreen screen, the demo store) and the
// child's look at its own window and memory.

#include "DemoStoreProcess.h"
#include "page/ImageCache.h"
#include "window/DeviceStage.h"
#include "window/DeviceTile.h"
#include "window/MainWindow.h"
#include "window/TileSurface.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <memory>

namespace WindowChild {

inline const QString kDemoApp = QStringLiteral("1663500001");

// The build folder (the benchmarks live in its bench/).
inline QString buildTree()
{
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath();
}

// The calling process's resident memory.
inline qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// The program's main window once it is on screen.
inline MainWindow *mainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<MainWindow *>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

// Every tile shows a loaded page, drew it after its last change, and no
// image the pages asked for is still on its way.
inline bool settled(const DeviceStage &stage, int atLeast)
{
    const QList<DeviceTile *> tiles = stage.tiles();
    if (tiles.size() < atLeast || ImageCache::shared().loadsRunning() > 0)
        return false;
    for (const DeviceTile *tile : tiles) {
        if (!tile->spec().item.product || !tile->spec().item.choice || !tile->device()->hasFreshPicture())
            return false;
    }
    return true;
}

// The home of one start: settings whose last app is the demo app, an
// offscreen screen of 1920 x 1200, a private runtime folder, German texts,
// and the demo store as the catalog and search hosts.
class Home {
public:
    explicit Home(const QString &storeBase)
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("config/Vitrolan"));
        QFile ini(m_dir.filePath(QStringLiteral("config/Vitrolan/Vitrolan.ini")));
        ini.open(QIODevice::WriteOnly);
        ini.write("[General]\nlastApp=" + kDemoApp.toUtf8() + "\n");
        ini.close();
        QFile screen(m_dir.filePath(QStringLiteral("screen.json")));
        screen.open(QIODevice::WriteOnly);
        screen.write(R"({"screens":[{"name":"bench","x":0,"y":0,"width":1920,"height":1200,"logicalDpi":96,"dpr":1}]})");
        screen.close();
        QDir(m_dir.path()).mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(m_dir.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + screen.fileName());
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("runtime")));
        m_env.insert(QStringLiteral("VITROLAN_CATALOG_URL"), storeBase);
        m_env.insert(QStringLiteral("VITROLAN_SEARCH_URL"), storeBase);
        m_env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
        m_env.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    }

    const QProcessEnvironment &environment() const { return m_env; }

private:
    QTemporaryDir m_dir;
    QProcessEnvironment m_env;
};

// The demo store, started on first use and ended by resetting `demoStore`
// before the application goes.
inline std::unique_ptr<DemoStoreProcess> demoStore;

inline DemoStoreProcess &store()
{
    if (!demoStore)
        demoStore = std::make_unique<DemoStoreProcess>(buildTree() + QStringLiteral("/tools/demo-store/vitrolan-demo-store"));
    return *demoStore;
}

// The "name=number" pairs of one line the child printed.
inline QHash<QString, qint64> fields(const QString &line)
{
    QHash<QString, qint64> values;
    for (const QString &pair : line.split(QLatin1Char(' ')))
        values.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1).toLongLong());
    return values;
}

} // namespace WindowChild
