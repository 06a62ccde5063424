// Memory over a long session: the real program (the window on an offscreen
// 1920 x 1200 screen, fresh settings whose last app is the demo app, the
// demo store) in a child process, used as a person would for 200 rounds.
// Each round searches for another app in the sidebar and opens it from its
// row, switches the device family (Ctrl+1 … Ctrl+4 in turn), switches the
// comparison of all models on (the toolbar's menu) and off (the banner's
// close button), opens a sub-page by a click on a section title in the tile
// and closes it with Escape, and opens the viewer by a click on a screenshot
// and closes it with its close button. Every step waits for the window to
// settle (pages loaded, images in, tiles drawn, animations over).
//   base_MB     resident memory once the first page is drawn
//   bounds_MB   the sum of the bounds of the program's byte-bounded stores
//               (decoded images, their kept pixel memory, shadows, corner
//               caps, glyphs, sidebar icons), read from their constants
//   rssN_MB     resident memory after round N (10, 50, 100, 200)
//   growth_pct  growth from round 100 to round 200
// Target: memory levels off (growth_pct at most 5) below base_MB + bounds_MB.
// Each checkpoint line also tells what the stores hold, the heap in use, the
// live players and widgets, so a growth can be placed.
//
// SOAK_ROUNDS=N runs N rounds instead (checkpoints up to N); SOAK_WRAP="tool
// args" starts the child under a tool (heaptrack -o FILE).

#include "WindowChild.h"
#include "devices/DeviceFamily.h"
#include "kit/paint/CapCache.h"
#include "kit/paint/ShadowCache.h"
#include "kit/text/GlyphCache.h"
#include "page/ImageBuffers.h"
#include "page/VideoPlayback.h"
#include "window/AppIconStore.h"
#include "window/CanvasView.h"
#include "window/SidebarModel.h"
#include "window/SidebarRows.h"
#include "window/SidebarView.h"
#include "window/WindowApplication.h"

#include <QAction>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <memory>

namespace {

using namespace WindowChild;

const char kChildFlag[] = "--soak-bench-child";
const int kCheckpoints[] = {10, 50, 100, 200};
constexpr int kDefaultRounds = 200;
// A step that has not settled by then has hung: the run ends with an error.
constexpr int kPatienceMs = 60000;

int rounds()
{
    const int asked = qEnvironmentVariableIntValue("SOAK_ROUNDS");
    return asked > 0 ? asked : kDefaultRounds;
}

// The demo store's apps, each with a word the store's search finds it by.
struct DemoApp {
    const char *id;
    const char *term;
};
const DemoApp kApps[] = {{"1663500001", "Lumenote"},         {"1663500002", "Kassette"},
                         {"1663500003", "Fernweh"},          {"1663500004", "Sternwarte"},
                         {"1663500005", "Taktgeber"},        {"1663500006", "Leuchtfeuer"},
                         {"1663500007", "Gezeiten"},         {"1663500008", "Gezeitensoftware"},
                         {"1663500009", "Gezeitensoftware"}, {"1663500010", "Gezeitensoftware"}};

qint64 boundsBytes()
{
    return qint64(ImageCache::defaultByteBound) + qint64(ImageBuffers::keptBytesBound) + kit::ShadowCache::kByteBound
           + kit::CapCache::kByteBound + kit::GlyphCache::kByteBound + qint64(AppIconStore::defaultByteBound);
}

// --- The child: the real window, driven from its own event loop. ---

class Soak : public QObject {
public:
    Soak() : QObject(QCoreApplication::instance())
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
        m_timer.start();
    }

private:
    // Waits for the window and its first page, then runs every round.
    void look()
    {
        MainWindow *window = mainWindow();
        if (!window || !window->canvas()->stage() || !settled(*window->canvas()->stage(), 1))
            return;
        m_timer.stop();
        m_window = window;
        std::printf("base=%lld bounds=%lld\n", (long long)residentKiB(), (long long)(boundsBytes() / 1024));
        std::fflush(stdout);
        const int total = rounds();
        for (m_round = 1; m_round <= total; ++m_round) {
            if (!round())
                return QCoreApplication::exit(1);
            if (std::find(std::begin(kCheckpoints), std::end(kCheckpoints), m_round) != std::end(kCheckpoints))
                checkpoint();
        }
        QCoreApplication::exit(0);
    }

    bool round()
    {
        const DemoApp &app = kApps[m_round % std::size(kApps)];
        return openApp(QString::fromLatin1(app.id), QString::fromLatin1(app.term)) && switchFamily(m_round % 4) && compareAll()
               && openSubpage() && openViewer();
    }

    void checkpoint()
    {
        // Widgets and players that went wait for the event loop to delete them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // In use in every arena, the worker threads' included (glibc's
        // mallinfo2 sums them all), and in blocks mapped of their own.
        const struct mallinfo2 heap = mallinfo2();
        std::printf("round=%d resident=%lld heap=%lld images=%lld kept=%lld shadows=%lld caps=%lld glyphs=%lld players=%d "
                    "widgets=%lld subpages=%d viewers=%d\n",
                    m_round, (long long)residentKiB(), (long long)((heap.uordblks + heap.hblkhd) / 1024),
                    (long long)(ImageCache::shared().bytesInUse() / 1024), (long long)(ImageBuffers::keptBytes() / 1024),
                    (long long)(kit::ShadowCache::instance().bytes() / 1024),
                    (long long)(kit::CapCache::instance().bytes() / 1024),
                    (long long)(kit::GlyphCache::instance().bytes() / 1024), VideoPlayback::liveCount(),
                    (long long)QApplication::allWidgets().size(), m_subpages, m_viewers);
        std::fflush(stdout);
    }

    bool fail(const char *step)
    {
        std::printf("error=%s round=%d\n", step, m_round);
        std::fflush(stdout);
        return false;
    }

    DeviceStage *stage() const { return m_window->canvas()->stage(); }

    // The stage shows loaded pages, drawn, their images in, and `also` holds
    // for every tile.
    template <typename Also> bool settle(const char *step, Also also)
    {
        const bool done = QTest::qWaitFor(
            [&] {
                DeviceStage *shown = m_window->canvas()->state() == CanvasState::stage ? stage() : nullptr;
                if (!shown || !settled(*shown, 1))
                    return false;
                for (const DeviceTile *tile : shown->tiles()) {
                    if (!also(*tile) || tile->device()->host().isAnimating())
                        return false;
                }
                return true;
            },
            kPatienceMs);
        return done || fail(step);
    }

    // Types a word of the app's name into the sidebar's search field and
    // clicks the app's row among the results.
    bool openApp(const QString &id, const QString &term)
    {
        auto *sidebar = m_window->findChild<SidebarView *>(QStringLiteral("sidebar"));
        auto *search = m_window->findChild<QLineEdit *>(QStringLiteral("sidebarSearch"));
        if (!sidebar || !search)
            return fail("no sidebar");
        // The search starts on the next turn instead of after the typing pause.
        sidebar->debounce().setTimer(
            [](int, QObject *context, std::function<void()> fire) { QTimer::singleShot(0, context, std::move(fire)); });
        search->clear();
        QTest::keyClicks(search, term);
        int row = -1;
        const auto found = [&] {
            const auto &rows = sidebar->rowModel()->rows();
            for (int i = 0; i < rows.size() && row < 0; ++i) {
                if (rows[i].kind == SidebarRow::Kind::app && rows[i].id == id)
                    row = i;
            }
            return row >= 0;
        };
        if (!QTest::qWaitFor(found, kPatienceMs))
            return fail("search");
        QListView *list = sidebar->list();
        const QModelIndex index = sidebar->rowModel()->index(row);
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
        return settle("open app", [&](const DeviceTile &tile) { return tile.spec().item.product->id == id; });
    }

    bool switchFamily(int position)
    {
        const DeviceFamily family = DeviceFamilies::all().value(position);
        QTest::keyClick(m_window, Qt::Key(Qt::Key_1 + position), Qt::ControlModifier);
        return settle("family", [&](const DeviceTile &tile) { return tile.spec().item.config.model.family == family; });
    }

    // The comparison of all models from the toolbar's menu, ended by the
    // banner's close button.
    bool compareAll()
    {
        auto *button = m_window->findChild<QToolButton *>(QStringLiteral("toolbar.compare"));
        QMenu *menu = button ? button->menu() : nullptr;
        if (!menu)
            return fail("no comparison menu");
        menu->popup(m_window->mapToGlobal(QPoint(100, 100)));
        if (!QTest::qWaitForWindowExposed(menu))
            return fail("comparison menu");
        QAction *models = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->objectName() == QStringLiteral("compare.1"))
                models = action;
        }
        if (!models)
            return fail("no comparison entry");
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(models).center());
        if (!settle("comparison on", [](const DeviceTile &tile) { return tile.spec().comparison; }))
            return false;
        auto *close = m_window->findChild<QWidget *>(QStringLiteral("canvas.banner.close"));
        if (!close)
            return fail("no banner close button");
        QTest::mouseClick(close, Qt::LeftButton);
        return settle("comparison off", [](const DeviceTile &tile) { return !tile.spec().comparison; });
    }

    TileSurface *device() const { return stage()->tiles().value(0)->device(); }

    // The page's frames as the tile shows it now.
    static QRectF frameOf(TileSurface *device, const QString &tag)
    {
        device->host().layout(QSizeF(device->size()) / device->zoom());
        return device->host().frames().value(tag);
    }

    // The first of `tags` the page shows, scrolled into the middle half of
    // the screen (plain wheel turns over the page); null when the page has none.
    static QRectF bringIntoView(TileSurface *device, const QStringList &tags, QString *which)
    {
        for (const QString &tag : tags) {
            QRectF frame = frameOf(device, tag);
            if (frame.isEmpty())
                continue;
            const QRectF screen = frameOf(device, QStringLiteral("screen"));
            for (int turn = 0; turn < 60; ++turn) {
                const double y = frame.center().y();
                const int delta = y > screen.bottom() - screen.height() / 4 ? -120
                                  : y < screen.top() + screen.height() / 4  ? 120
                                                                            : 0;
                if (delta == 0)
                    break;
                const QPointF at = screen.center() * device->zoom();
                QWheelEvent wheel(at, device->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                QApplication::sendEvent(device, &wheel);
                frame = frameOf(device, tag);
            }
            *which = tag;
            return frame;
        }
        return {};
    }

    // Waits until the page shows (or no longer shows) one of `tags`, still.
    bool waitForLayer(TileSurface *device, const QStringList &tags, bool shown)
    {
        return QTest::qWaitFor(
            [&] {
                if (device->host().isAnimating())
                    return false;
                bool any = false;
                for (const QString &tag : tags)
                    any |= !frameOf(device, tag).isEmpty();
                return any == shown;
            },
            kPatienceMs);
    }

    void click(TileSurface *device, const QRectF &frame)
    {
        QTest::mouseClick(device, Qt::LeftButton, {}, (frame.center() * device->zoom()).toPoint());
    }

    // A click on the first section title that opens a sub-page, Escape to
    // close it. Pages without such a title skip the step.
    bool openSubpage()
    {
        TileSurface *surface = device();
        QString tag;
        const QRectF title = bringIntoView(
            surface,
            {QStringLiteral("whatsNew.title"), QStringLiteral("ipad.whatsNew.title"), QStringLiteral("mac.section.link")}, &tag);
        if (title.isEmpty())
            return true;
        const QStringList layer{QStringLiteral("subpage")};
        click(surface, title);
        if (!waitForLayer(surface, layer, true))
            return fail("sub-page open");
        ++m_subpages;
        QTest::keyClick(surface, Qt::Key_Escape);
        if (!waitForLayer(surface, layer, false))
            return fail("sub-page close");
        return settle("sub-page closed", [](const DeviceTile &) { return true; });
    }

    // A click on the first screenshot (or video) of the strip opens the
    // viewer, its close button closes it. Pages without media skip the step.
    bool openViewer()
    {
        TileSurface *surface = device();
        QString tag;
        const QRectF shot =
            bringIntoView(surface, {QStringLiteral("strip.tile"), QStringLiteral("ipad.tile"), QStringLiteral("mac.tile")}, &tag);
        if (shot.isEmpty())
            return true;
        const QStringList layer{QStringLiteral("gallery"), QStringLiteral("mac.gallery")};
        click(surface, shot);
        if (!waitForLayer(surface, layer, true))
            return fail("viewer open");
        ++m_viewers;
        QRectF close = frameOf(surface, QStringLiteral("gallery.close"));
        if (close.isEmpty())
            close = frameOf(surface, QStringLiteral("mac.gallery.close"));
        if (close.isEmpty())
            return fail("viewer without close button");
        click(surface, close);
        if (!waitForLayer(surface, layer, false))
            return fail("viewer close");
        return settle("viewer closed", [](const DeviceTile &) { return true; });
    }

    QTimer m_timer;
    MainWindow *m_window = nullptr;
    int m_round = 0;
    int m_subpages = 0;
    int m_viewers = 0;
};

QtMessageHandler programHandler = nullptr;

// The offscreen platform tells at every menu that it cannot raise windows
// or grab the keyboard; two hundred rounds of that would bury what matters.
void quietOffscreen(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(QStringLiteral("This plugin does not support")))
        programHandler(type, context, message);
}

void startSoak()
{
    programHandler = qInstallMessageHandler(quietOffscreen);
    new Soak;
}

int runChild(int argc, char **argv)
{
    // Called while the program's application object is made.
    qAddPreRoutine(startSoak);
    return WindowApplication::run(argc, argv);
}

// --- The parent: one long session, its lines passed on as they come. ---

void BM_LongSession(benchmark::State &state)
{
    if (store().base().isEmpty()) {
        state.SkipWithError("demo store did not start");
        return;
    }
    for (auto _ : state) {
        const Home home(store().base());
        QProcess child;
        child.setProcessEnvironment(home.environment());
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList command = qEnvironmentVariable("SOAK_WRAP").split(QLatin1Char(' '), Qt::SkipEmptyParts);
        command << QCoreApplication::applicationFilePath() << QString::fromLatin1(kChildFlag);
        child.start(command.takeFirst(), command);
        QHash<QString, qint64> first;
        QHash<int, qint64> resident;
        QString error;
        // The whole session, however loaded the machine: an hour at most.
        const QDeadlineTimer deadline(std::chrono::hours(1));
        while (child.state() != QProcess::NotRunning || child.canReadLine()) {
            if (!child.canReadLine() && !child.waitForReadyRead(1000)) {
                if (deadline.hasExpired()) {
                    child.kill();
                    child.waitForFinished();
                    error = QStringLiteral("the session did not end within an hour");
                }
                continue;
            }
            const QString line = QString::fromUtf8(child.readLine()).trimmed();
            std::fprintf(stderr, "soak: %s\n", qPrintable(line));
            const QHash<QString, qint64> values = fields(line);
            if (values.contains(QStringLiteral("base")))
                first = values;
            if (values.contains(QStringLiteral("round")))
                resident.insert(int(values.value(QStringLiteral("round"))), values.value(QStringLiteral("resident")));
            if (line.startsWith(QStringLiteral("error=")))
                error = line;
        }
        child.waitForFinished();
        if (error.isEmpty() && (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0))
            error = QStringLiteral("the window ended with status %1").arg(child.exitCode());
        if (!error.isEmpty()) {
            state.SkipWithError(error.toUtf8().constData());
            return;
        }
        const auto mb = [](qint64 kib) { return double(kib) / 1024; };
        const double base = mb(first.value(QStringLiteral("base")));
        const double bounds = mb(first.value(QStringLiteral("bounds")));
        state.counters["base_MB"] = base;
        state.counters["bounds_MB"] = bounds;
        for (const int round : kCheckpoints) {
            if (resident.contains(round))
                state.counters["rss" + std::to_string(round) + "_MB"] = mb(resident.value(round));
        }
        if (resident.contains(100) && resident.contains(200)) {
            const double growth = 100.0 * double(resident.value(200) - resident.value(100)) / double(resident.value(100));
            state.counters["growth_pct"] = growth;
            std::fprintf(stderr, "soak: base %.0f MB + bounds %.0f MB = %.0f MB; round 200 %.0f MB; growth 100->200 %.1f %%\n",
                         base, bounds, base + bounds, mb(resident.value(200)), growth);
        }
    }
}

} // namespace

// One long session: minutes of work, run once.
BENCHMARK(BM_LongSession)->Iterations(1)->Unit(benchmark::kSecond);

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
