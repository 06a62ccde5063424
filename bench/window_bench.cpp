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

#include "WindowChild.h"
#include "window/CanvasView.h"
#include "window/WindowApplication.h"

#include <QAction>
#include <QMenu>
#include <QProcess>
#include <QTimer>
#include <QToolButton>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using namespace WindowChild;

const char kChildFlag[] = "--window-bench-child";

qint64 monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// --- The child: the real window, watched from its own event loop. ---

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
    const Home home(storeBase);
    QProcess child;
    child.setProcessEnvironment(home.environment());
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
    const QHash<QString, qint64> values = fields(line);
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
