// A full "--render" of the demo app against the demo store, and in the same
// run the PNG encoding alone of the picture it wrote. The render should take
// at most 1.5 times as long as its encoding: everything else (start-up,
// requests, image loads, layout and painting) together no longer than half
// of what the encoder alone costs. Peak memory is that of the render process.
//
// Binaries are found beside this one in the build tree: src/vitrolan and
// tools/demo-store/vitrolan-demo-store.

#include "DemoStoreProcess.h"
#include "app/PngStream.h"
#include "devices/DeviceCatalog.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <memory>

namespace {

QString buildTree()
{
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath();
}

struct Shared {
    std::unique_ptr<DemoStoreProcess> store;
    QTemporaryDir dir;
    QString output;
    double renderSeconds = 0; // mean of the render benchmark
    QString model;
    QString padModel;
};

Shared &shared()
{
    static Shared s;
    if (!s.store) {
        s.store = std::make_unique<DemoStoreProcess>(buildTree() + QStringLiteral("/tools/demo-store/vitrolan-demo-store"));
        s.output = s.dir.filePath(QStringLiteral("demo.png"));
        // The largest iPhone: the longest phone page at the most pixels.
        s.model = DeviceCatalog::models(DeviceFamily::iPhone).first().id;
        // The largest iPad: the widest page, four tiles and two columns.
        s.padModel = DeviceCatalog::models(DeviceFamily::iPad).first().id;
    }
    return s;
}

// One render as a user runs it; false when it did not succeed.
bool renderOnce(Shared &s, const QString &app, const QString &model, const QString &language)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VITROLAN_CATALOG_URL"), s.store->base());
    environment.insert(QStringLiteral("VITROLAN_SEARCH_URL"), s.store->base());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(buildTree() + QStringLiteral("/src/vitrolan"),
                  {QStringLiteral("--render"), app, s.output, QStringLiteral("de"), language, model, QStringLiteral("hell")});
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool renderPhone(Shared &s)
{
    return renderOnce(s, QStringLiteral("1663500001"), s.model, QStringLiteral("-"));
}

// The Mac window page of the app with iPhone, iPad and Mac versions: the
// whole store window, sidebar included, 3840 pixels wide.
bool renderMac(Shared &s)
{
    return renderOnce(s, QStringLiteral("1663500007"), QStringLiteral("mac"), QStringLiteral("de-DE"));
}

// The iPad page of the demo app on the largest iPad.
bool renderPad(Shared &s)
{
    return renderOnce(s, QStringLiteral("1663500001"), s.padModel, QStringLiteral("-"));
}

void runRenders(benchmark::State &state, bool (*render)(Shared &))
{
    Shared &s = shared();
    if (s.store->base().isEmpty()) {
        state.SkipWithError("demo store did not start");
        return;
    }
    // One untimed render first: the demo store draws and encodes each artwork
    // on its first request and serves it from memory after that, as the real
    // store's image servers serve finished files. Its drawing is not ours.
    if (!render(s)) {
        state.SkipWithError("render failed");
        return;
    }
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (!render(s)) {
            state.SkipWithError("render failed");
            return;
        }
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        total += seconds;
    }
    s.renderSeconds = total / double(state.iterations());
    // The largest resident set of any finished child: the render processes.
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
    const QImage image(s.output);
    state.counters["width_px"] = image.width();
    state.counters["height_px"] = image.height();
}

void BM_RenderWhole(benchmark::State &state)
{
    runRenders(state, renderPhone);
}

// Runs after the phone page's encoding benchmark, which reads the phone picture.
void BM_RenderMacWhole(benchmark::State &state)
{
    runRenders(state, renderMac);
}

void BM_RenderPadWhole(benchmark::State &state)
{
    runRenders(state, renderPad);
}

void BM_EncodeAlone(benchmark::State &state)
{
    Shared &s = shared();
    QImage image(s.output);
    if (image.isNull()) {
        state.SkipWithError("no rendered picture (run the render benchmark first)");
        return;
    }
    // The format the renderer paints into.
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const std::optional<QByteArray> png = PngStream::encode(image);
        benchmark::DoNotOptimize(png);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        total += seconds;
    }
    const double encodeSeconds = total / double(state.iterations());
    if (s.renderSeconds > 0 && encodeSeconds > 0)
        state.counters["render_to_encode"] = s.renderSeconds / encodeSeconds; // target: at most 1.5
}

} // namespace

BENCHMARK(BM_RenderWhole)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_EncodeAlone)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RenderMacWhole)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RenderPadWhole)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shared().store.reset();
    return 0;
}
