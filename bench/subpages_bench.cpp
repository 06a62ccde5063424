// One frame of the reviews sub-page on the 440-point iPhone at 2x: the shell
// with all 45 of the demo app's reviews loaded from the demo store, scrolled
// a little further for every frame (through the whole list and back to the
// top), laid out and painted into an 880 x 1912 picture on one core.
// Target: under 4 ms a frame.
//
// The demo store is found beside this binary in the build tree:
// tools/demo-store/vitrolan-demo-store.

#include "AwaitTask.h"
#include "DemoStoreProcess.h"
#include "catalog/StoreAPI.h"
#include "catalog/StoreConfig.h"
#include "kit/Host.h"
#include "kit/text/TextEngine.h"
#include "page/PageData.h"
#include "page/PageMetrics.h"
#include "resources/Resources.h"
#include "subpages/SubpageView.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPainter>
#include <QThreadPool>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

DeviceConfiguration phone440()
{
    DeviceModel m;
    m.id = QStringLiteral("iphone-440");
    m.family = DeviceFamily::iPhone;
    m.fallback.pixels = QSizeF(1320, 2868);
    m.fallback.scale = 3;
    m.fallback.sensor = SensorHousing::dynamicIsland;
    return {m, DeviceOrientation::portrait, false};
}

const QSizeF screen(440, 956);
const QPointF middle(220, 478);
// Points scrolled between two frames.
constexpr double step = 120;

// The reviews shell with every review loaded, kept for all benchmarks.
struct Loaded {
    std::unique_ptr<DemoStoreProcess> store;
    std::unique_ptr<kit::Host> host;
    QString error;
};

Loaded &loaded()
{
    static Loaded l;
    if (l.host || !l.error.isEmpty())
        return l;
    Resources::registerFonts();
    l.store =
        std::make_unique<DemoStoreProcess>(QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/demo-store"))
                                               .filePath(QStringLiteral("vitrolan-demo-store")));
    if (l.store->base().isEmpty()) {
        l.error = QStringLiteral("demo store did not start");
        return l;
    }
    StoreConfig::setCatalogBase(QUrl(l.store->base()));
    auto fetched = awaitTask(
        StoreAPI::fetchProduct(QStringLiteral("1663500001"), QStringLiteral("us"), std::nullopt, QStringLiteral("en-US")));
    if (!fetched || !fetched->ok()) {
        l.error = QStringLiteral("product did not load");
        return l;
    }
    const DeviceConfiguration config = phone440();
    MediaChoice choice;
    choice.config = config;
    choice.platformKey = QStringLiteral("ios");
    const PageData data(fetched->value(), choice);
    const PageMetrics metrics(config, false);
    const SubpageView shell{Subpage::reviews, data, metrics, [] {}};
    l.host = std::make_unique<kit::Host>([shell] { return shell.view(); });
    kit::Host &host = *l.host;
    // The page loads its reviews as on screen: lay out again after every change.
    QEventLoop loop;
    host.onInvalidate = [&] {
        QTimer::singleShot(0, &loop, [&] {
            host.layout(screen);
            if (host.frames().contains(QStringLiteral("reviews.card.44"))
                && !host.frames().contains(QStringLiteral("reviews.spinner")))
                loop.quit();
        });
    };
    host.layout(screen);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    host.onInvalidate = nullptr;
    if (!host.frames().contains(QStringLiteral("reviews.card.44")))
        l.error = QStringLiteral("reviews did not load");
    return l;
}

void paint(kit::Host &host, QImage &image)
{
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(2, 2);
    host.paint(painter, QRectF(QPointF(0, 0), screen));
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
}

// The frame a user sees while scrolling: 120 points further (down through
// the 45 cards, then back up), the page evaluated and laid out anew, painted.
void BM_ReviewsFrame2x(benchmark::State &state)
{
    Loaded &l = loaded();
    if (!l.error.isEmpty()) {
        state.SkipWithError(qPrintable(l.error));
        return;
    }
    kit::Host &host = *l.host;
    QImage image(880, 1912, QImage::Format_ARGB32_Premultiplied);
    // Every run starts at the top; the list's end is asked once, outside the timing.
    host.scroll(middle, QPointF(0, -1e9));
    host.layout(screen);
    const double travel = host.frames().value(QStringLiteral("subpage.content")).height() - screen.height();
    double position = 0;
    double direction = 1;
    for (auto _ : state) {
        // Down to the end of the list, then back up: every frame moves.
        if (position + step * direction > travel || position + step * direction < 0)
            direction = -direction;
        position += step * direction;
        host.scroll(middle, QPointF(0, step * direction));
        host.layout(screen);
        paint(host, image);
    }
}
BENCHMARK(BM_ReviewsFrame2x)->Unit(benchmark::kMicrosecond);

// Its parts: evaluation and layout alone, and painting alone.
void BM_ReviewsRelayout(benchmark::State &state)
{
    Loaded &l = loaded();
    if (!l.error.isEmpty()) {
        state.SkipWithError(qPrintable(l.error));
        return;
    }
    for (auto _ : state) {
        l.host->invalidate();
        l.host->layout(screen);
    }
}
BENCHMARK(BM_ReviewsRelayout)->Unit(benchmark::kMicrosecond);

void BM_ReviewsPaint2x(benchmark::State &state)
{
    Loaded &l = loaded();
    if (!l.error.isEmpty()) {
        state.SkipWithError(qPrintable(l.error));
        return;
    }
    QImage image(880, 1912, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        paint(*l.host, image);
}
BENCHMARK(BM_ReviewsPaint2x)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // One core: no helper threads for decoding or painting.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    loaded().host.reset();
    StoreConfig::setCatalogBase({});
    return 0;
}
