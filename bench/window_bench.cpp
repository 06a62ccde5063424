// The window as a user meets it: the real program's start (the window on an
// offscreen 1920 x 1200 screen, a fresh settings folder whose last app is the
// demo app, the demo store) in a child process per run, timed from the
// moment the parent starts it.
//   first_page_s   start until the first page is drawn with every image it
//                  shows (target: at most 0.5 s)
//   comparison_s   the comparison of all models switched on (the toolbar's
//                  menu entry) until every tile is drawn with its images
//                  (target: at most 1.0 s)
//   resident_MB    the child's resident memory after that (target: at most
//                  250 MB)
// Each repetition is one cold start; compare builds by the medians.

#include "DemoStoreProcess.h"
#include "page/ImageCache.h"
#include "window/CanvasView.h"
#include "window/DeviceStage.h"
#include "window/DeviceTile.h"
#include "window/MainWindow.h"
#include "window/TileSurface.h"
#include "window/WindowApplication.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

const char kChildFlag[] = "--window-bench-child";
const QString kDemoApp = QStringLiteral("1663500001");

qint64 monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

QString buildTree()
{
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath();
}

// --- The child: the real window, watched from its own event loop. ---

qint64 residentKiB()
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

MainWindow *mainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<MainWindow *>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

// Every tile shows a loaded page, drew it after its last change, and no
// image the pages asked for is still on its way.
bool settled(const DeviceStage &stage, int atLeast)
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

// Watches the window the program makes; prints the moments and quits it.
class Watcher : public QObject {
public:
    Watcher() : QObject(QCoreApplication::instance())
    {
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
        m_timer.start();
    }

private:
    void look()
    {
        MainWindow *window = mainWindow();
        if (!window || !window->canvas()->stage())
            return;
        DeviceStage &stage = *window->canvas()->stage();
        if (m_drawn == 0) {
            if (!settled(stage, 1))
                return;
            m_drawn = monotonicNs();
            auto *compare = window->findChild<QToolButton *>(QStringLiteral("toolbar.compare"));
            QAction *models =
                compare && compare->menu() ? compare->menu()->findChild<QAction *>(QStringLiteral("compare.1")) : nullptr;
            if (!models) {
                for (QAction *action : compare ? compare->menu()->actions() : QList<QAction *>()) {
                    if (action->objectName() == QStringLiteral("compare.1"))
                        models = action;
                }
            }
            if (!models) {
                std::printf("error=no comparison entry\n");
                QCoreApplication::exit(1);
                return;
            }
            m_switched = monotonicNs();
            models->trigger();
            return;
        }
        if (!settled(stage, 2))
            return;
        const qint64 done = monotonicNs();
        m_timer.stop();
        std::printf("drawn=%lld switched=%lld settled=%lld resident=%lld tiles=%lld\n", (long long)m_drawn, (long long)m_switched,
                    (long long)done, (long long)residentKiB(), (long long)stage.tiles().size());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    QTimer m_timer;
    qint64 m_drawn = 0;
    qint64 m_switched = 0;
};

void startWatcher()
{
    new Watcher;
}

int runChild(int argc, char **argv)
{
    // Called while the program's application object is made.
    qAddPreRoutine(startWatcher);
    return WindowApplication::run(argc, argv);
}

// --- The parent: one cold start per repetition. ---

struct Figures {
    double firstPage = 0;
    double comparison = 0;
    double residentMB = 0;
    QString error;
};

Figures startOnce(const QString &storeBase)
{
    Figures figures;
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("config/Vitrolan"));
    QFile ini(home.filePath(QStringLiteral("config/Vitrolan/Vitrolan.ini")));
    ini.open(QIODevice::WriteOnly);
    ini.write("[General]\nlastApp=" + kDemoApp.toUtf8() + "\n");
    ini.close();
    QFile screen(home.filePath(QStringLiteral("screen.json")));
    screen.open(QIODevice::WriteOnly);
    screen.write(R"({"screens":[{"name":"bench","x":0,"y":0,"width":1920,"height":1200,"logicalDpi":96,"dpr":1}]})");
    screen.close();
    QDir(home.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + screen.fileName());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("VITROLAN_CATALOG_URL"), storeBase);
    env.insert(QStringLiteral("VITROLAN_SEARCH_URL"), storeBase);
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 started = monotonicNs();
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildFlag)});
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished();
        figures.error = QStringLiteral("the window did not settle within two minutes");
        return figures;
    }
    const QString line = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    QHash<QString, qint64> values;
    for (const QString &pair : line.split(QLatin1Char(' '))) {
        values.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1).toLongLong());
    }
    if (!values.contains(QStringLiteral("settled"))) {
        figures.error = QStringLiteral("the window run failed: ") + line;
        return figures;
    }
    // The figures were taken; a failure while the program closes is still told.
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        std::fprintf(stderr, "window_bench: the window ended with status %d after its figures\n", child.exitCode());
    figures.firstPage = double(values.value(QStringLiteral("drawn")) - started) / 1e9;
    figures.comparison = double(values.value(QStringLiteral("settled")) - values.value(QStringLiteral("switched"))) / 1e9;
    figures.residentMB = double(values.value(QStringLiteral("resident"))) / 1024;
    return figures;
}

std::unique_ptr<DemoStoreProcess> demoStore;

DemoStoreProcess &store()
{
    if (!demoStore)
        demoStore = std::make_unique<DemoStoreProcess>(buildTree() + QStringLiteral("/tools/demo-store/vitrolan-demo-store"));
    return *demoStore;
}

void BM_WindowStartAndComparison(benchmark::State &state)
{
    if (store().base().isEmpty()) {
        state.SkipWithError("demo store did not start");
        return;
    }
    Figures sum;
    int runs = 0;
    for (auto _ : state) {
        const Figures f = startOnce(store().base());
        if (!f.error.isEmpty()) {
            state.SkipWithError(f.error.toUtf8().constData());
            return;
        }
        state.SetIterationTime(f.firstPage);
        sum.firstPage += f.firstPage;
        sum.comparison += f.comparison;
        sum.residentMB += f.residentMB;
        ++runs;
    }
    state.counters["first_page_s"] = sum.firstPage / runs;
    state.counters["comparison_s"] = sum.comparison / runs;
    state.counters["resident_MB"] = sum.residentMB / runs;
}

} // namespace

// One cold start per repetition: the aggregates' medians are the figures.
BENCHMARK(BM_WindowStartAndComparison)->UseManualTime()->Iterations(1)->Repetitions(7)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], kChildFlag) == 0)
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    demoStore.reset();
    return 0;
}
