// A full "--render" of the demo app against the demo store, and in the same
// run the PNG encoding alone of the picture it wrote. The render should take
// at most 1.5 times as long as its encoding: everything else (start-up,
// requests, image loads, layout and painting) together no longer than half
// of what the encoder alone costs. Peak memory is that of the render process.
//
// Then, on that same picture, the encoders side by side: the program's own
// (PngStream, on 1 and 8 threads), Qt's PNG writer and libpng as Qt and the
// program used to call it (one thread, default settings). Each reports the
// file's size; the program's encoder should be at least four times as fast as
// Qt's writer on 8 threads with a file no larger.
//
// BM_RenderVsBrowser (run by bench/render-vs-browser.sh, which installs
// Debian's chromium first) times, in alternating pairs, the whole render and
// a headless chromium taking a full-page screenshot of a fixed HTML page that
// shows that render as one image 440 CSS px wide at 3 device pixels per px:
// the same pixels from a browser. Target: the browser takes at least ten
// times as long (median of the pairs' ratios).
//
// Binaries are found beside this one in the build tree: src/vitrolan and
// tools/demo-store/vitrolan-demo-store.

#include "DemoStoreProcess.h"
#include "app/PngStream.h"
#include "devices/DeviceCatalog.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <benchmark/benchmark.h>
#include <png.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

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
bool renderApp(const Shared &s, const QString &app, const QString &model, const QString &language, const QString &output)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VITROLAN_CATALOG_URL"), s.store->base());
    environment.insert(QStringLiteral("VITROLAN_SEARCH_URL"), s.store->base());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(buildTree() + QStringLiteral("/src/vitrolan"),
                  {QStringLiteral("--render"), app, output, QStringLiteral("de"), language, model, QStringLiteral("hell")});
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The demo app's iPhone page, the picture the encoder benchmarks read.
bool renderOnce(Shared &s)
{
    return renderApp(s, QStringLiteral("1663500001"), s.model, QStringLiteral("-"), s.output);
}

// Whole renders of another page, timed like the iPhone page (one untimed
// render first), written beside it.
void timeOtherPage(benchmark::State &state, const QString &app, const QString &model, const QString &language)
{
    Shared &s = shared();
    if (s.store->base().isEmpty()) {
        state.SkipWithError("demo store did not start");
        return;
    }
    const QString output = s.dir.filePath(QStringLiteral("other.png"));
    if (!renderApp(s, app, model, language, output)) {
        state.SkipWithError("render failed");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (!renderApp(s, app, model, language, output)) {
            state.SkipWithError("render failed");
            return;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    const QImage image(output);
    state.counters["width_px"] = image.width();
    state.counters["height_px"] = image.height();
}

// The Mac window page of the app with iPhone, iPad and Mac versions: the
// whole store window, sidebar included, 3840 pixels wide.
void BM_RenderMacWhole(benchmark::State &state)
{
    timeOtherPage(state, QStringLiteral("1663500007"), QStringLiteral("mac"), QStringLiteral("de-DE"));
}

// The demo app's iPad page on the largest iPad.
void BM_RenderPadWhole(benchmark::State &state)
{
    timeOtherPage(state, QStringLiteral("1663500001"), shared().padModel, QStringLiteral("-"));
}

void BM_RenderWhole(benchmark::State &state)
{
    Shared &s = shared();
    if (s.store->base().isEmpty()) {
        state.SkipWithError("demo store did not start");
        return;
    }
    // One untimed render first: the demo store draws and encodes each artwork
    // on its first request and serves it from memory after that, as the real
    // store's image servers serve finished files. Its drawing is not ours.
    if (!renderOnce(s)) {
        state.SkipWithError("render failed");
        return;
    }
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (!renderOnce(s)) {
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

// The rendered picture in the format the renderer paints into, rendered
// here when no render benchmark ran before (an encoder benchmark run alone);
// null when the render fails.
const QImage &paintedPicture()
{
    static QImage image;
    if (image.isNull()) {
        Shared &s = shared();
        if (!QFileInfo::exists(s.output) && (s.store->base().isEmpty() || !renderOnce(s)))
            return image;
        image = QImage(s.output).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return image;
}

// Times `encode` on the rendered picture (it returns the file's bytes); the
// mean seconds, 0 when it did not run.
template <typename Encode> double timeEncoder(benchmark::State &state, Encode encode)
{
    const QImage &image = paintedPicture();
    if (image.isNull()) {
        state.SkipWithError("no rendered picture (the render failed)");
        return 0;
    }
    double total = 0;
    qsizetype bytes = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const QByteArray png = encode(image);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        if (png.isEmpty()) {
            state.SkipWithError("encoding failed");
            return 0;
        }
        bytes = png.size();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["file_bytes"] = double(bytes);
    state.counters["threads"] = double(state.range(0));
    return total / double(state.iterations());
}

// Our encoder with a given number of threads.
void BM_EncodeOwn(benchmark::State &state)
{
    const int threads = int(state.range(0));
    const double seconds =
        timeEncoder(state, [threads](const QImage &image) { return PngStream::encode(image, threads).value_or(QByteArray()); });
    if (shared().renderSeconds > 0 && seconds > 0)
        state.counters["render_to_encode"] = shared().renderSeconds / seconds;
}

// Qt's PNG writer on the opaque picture, as a user of QImage::save gets it.
void BM_EncodeQt(benchmark::State &state)
{
    timeEncoder(state, [](const QImage &image) {
        const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        return writer.write(opaque) ? out : QByteArray();
    });
}

void appendBytes(png_structp png, png_bytep data, size_t length)
{
    static_cast<QByteArray *>(png_get_io_ptr(png))->append(reinterpret_cast<const char *>(data), qsizetype(length));
}
void noFlush(png_structp) {}

// libpng with its defaults (zlib's default level, adaptive filters), fed the
// painted rows directly (B, G, R, A dropped to RGB by libpng itself).
QByteArray encodeWithLibpng(const QImage &image)
{
    QByteArray out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return {};
    }
    png_set_write_fn(png, &out, appendBytes, noFlush);
    png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < image.height(); ++y)
        png_write_row(png, image.constScanLine(y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

void BM_EncodeLibpng(benchmark::State &state)
{
    timeEncoder(state, encodeWithLibpng);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Seconds a process took from start to exit; negative when it failed.
double timedRun(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    const bool finished = process.waitForFinished(300000);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    process.readAllStandardOutput();
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 ? seconds : -1;
}

void BM_RenderVsBrowser(benchmark::State &state)
{
    Shared &s = shared();
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (chromium.isEmpty()) {
        state.SkipWithError("chromium is not installed (bench/render-vs-browser.sh installs it)");
        return;
    }
    if (s.store->base().isEmpty() || !renderOnce(s)) { // also warms the demo store
        state.SkipWithError("render failed");
        return;
    }
    // The page the browser draws: the render as one image, 440 CSS px wide
    // (the phone's width in points), in a window as tall as the page.
    const QString picture = s.dir.filePath(QStringLiteral("page.png"));
    QFile::remove(picture);
    QFile::copy(s.output, picture);
    const QSize pixels = QImageReader(picture).size();
    const int pointsHigh = (pixels.height() + 2) / 3;
    const QString html = s.dir.filePath(QStringLiteral("page.html"));
    {
        QFile file(html);
        file.open(QIODevice::WriteOnly);
        file.write("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>"
                   "html,body{margin:0;padding:0;background:#fff}img{display:block;width:440px}"
                   "</style></head><body><img src=\"page.png\"></body></html>");
    }
    const QString screenshot = s.dir.filePath(QStringLiteral("browser.png"));
    const QStringList browserArguments = {QStringLiteral("--headless"),
                                          QStringLiteral("--no-sandbox"),
                                          QStringLiteral("--disable-gpu"),
                                          QStringLiteral("--hide-scrollbars"),
                                          QStringLiteral("--force-device-scale-factor=3"),
                                          QStringLiteral("--user-data-dir=") + s.dir.filePath(QStringLiteral("chromium-profile")),
                                          QStringLiteral("--window-size=440,%1").arg(pointsHigh),
                                          QStringLiteral("--screenshot=") + screenshot,
                                          QUrl::fromLocalFile(html).toString()};
    const QStringList renderArguments = {QStringLiteral("--render"), QStringLiteral("1663500001"), s.output,
                                         QStringLiteral("de"),       QStringLiteral("-"),          s.model,
                                         QStringLiteral("hell")};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VITROLAN_CATALOG_URL"), s.store->base());
    environment.insert(QStringLiteral("VITROLAN_SEARCH_URL"), s.store->base());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    std::vector<double> renders, browsers, ratios;
    for (auto _ : state) {
        const double render = timedRun(buildTree() + QStringLiteral("/src/vitrolan"), renderArguments, environment);
        const double browser = timedRun(chromium, browserArguments, environment);
        if (render <= 0 || browser <= 0) {
            state.SkipWithError(render <= 0 ? "render failed" : "chromium failed");
            return;
        }
        state.SetIterationTime(render + browser);
        renders.push_back(render);
        browsers.push_back(browser);
        ratios.push_back(browser / render);
    }
    state.counters["render_ms"] = median(renders) * 1000;
    state.counters["browser_ms"] = median(browsers) * 1000;
    state.counters["browser_to_render"] = median(ratios); // target: at least 10
    // The browser drew the same pixels: its window is a whole number of CSS
    // px high, so it may add up to two rows of background below the page.
    const QImage render = QImage(picture).convertToFormat(QImage::Format_RGB32);
    const QImage shot = QImage(screenshot).convertToFormat(QImage::Format_RGB32);
    state.counters["same_pixels"] = shot.width() == render.width() && shot.height() >= render.height()
                                            && shot.height() - render.height() < 3 && shot.copy(render.rect()) == render
                                        ? 1
                                        : 0;
}

} // namespace

BENCHMARK(BM_RenderWhole)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RenderMacWhole)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RenderPadWhole)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_EncodeOwn)->Arg(8)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(BM_EncodeQt)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(BM_RenderVsBrowser)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(BM_EncodeLibpng)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shared().store.reset();
    return 0;
}
