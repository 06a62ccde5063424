// One repaint of the device stage on a 1440 x 920 canvas (the window with
// sidebar and inspector hidden) showing every iPhone model of the demo app at
// the fit scale, against a bare fill of a widget of the same size in the same
// run. Every image is loaded before timing starts. Target: at most 8 ms per
// repaint on one core, so scrolling a page inside a tile and zooming stay
// smooth at 120 frames a second.

#include "DemoStoreProcess.h"
#include "SpinUntil.h"
#include "app/AppModel.h"
#include "catalog/AppLanguage.h"
#include "catalog/StoreConfig.h"
#include "devices/DeviceCatalog.h"
#include "page/ImageCache.h"
#include "window/DeviceStage.h"
#include "window/DeviceTile.h"
#include "window/TileSurface.h"
#include "window/WindowAppearance.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QSize kCanvas(1440, 920);

QString buildTree()
{
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath();
}

struct Stage {
    std::unique_ptr<DemoStoreProcess> store;
    QTemporaryDir dir;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<AppModel> model;
    std::unique_ptr<DeviceStage> stage;
    std::unique_ptr<QWidget> bare;
    QString error;

    Stage()
    {
        store = std::make_unique<DemoStoreProcess>(buildTree() + QStringLiteral("/tools/demo-store/vitrolan-demo-store"));
        if (store->base().isEmpty()) {
            error = QStringLiteral("demo store did not start");
            return;
        }
        StoreConfig::setCatalogBase(QUrl(store->base()));
        StoreConfig::setSearchBase(QUrl(store->base()));
        AppLanguage::setGermanForTesting(true);
        settings = std::make_unique<QSettings>(dir.filePath(QStringLiteral("Vitrolan.ini")), QSettings::IniFormat);
        model = std::make_unique<AppModel>(settings.get(), QLocale(QLocale::German, QLocale::Germany));
        model->setCompare(CompareMode::models);
        stage = std::make_unique<DeviceStage>(*model);
        stage->setPalette(WindowAppearance::palette(WindowAppearance::Look::light));
        stage->resize(kCanvas);
        stage->show();
        model->select(model->lists().ref(QStringLiteral("1663500001")));
        if (!spinUntil([this] { return model->loaded().product().has_value(); })) {
            error = QStringLiteral("the demo app did not load");
            return;
        }
        // Paint, let the pages load what they show, until a paint starts no new load.
        for (int round = 0; round < 5; ++round) {
            QImage picture(kCanvas, QImage::Format_ARGB32_Premultiplied);
            stage->render(&picture);
            QCoreApplication::processEvents();
            if (ImageCache::shared().loadsRunning() == 0)
                break;
            spinUntil([] { return ImageCache::shared().loadsRunning() == 0; });
        }
        QImage settled(kCanvas, QImage::Format_ARGB32_Premultiplied);
        stage->render(&settled);
        bare = std::make_unique<QWidget>();
        bare->setAutoFillBackground(true);
        bare->setPalette(stage->palette());
        bare->resize(kCanvas);
        bare->show();
        QCoreApplication::processEvents();
    }
};

// Made on first use and ended in main(), while the application still runs:
// its widgets must go before the application does.
std::unique_ptr<Stage> stageInstance;

Stage &stage()
{
    if (!stageInstance)
        stageInstance = std::make_unique<Stage>();
    return *stageInstance;
}

void BM_StageRepaint(benchmark::State &state)
{
    Stage &s = stage();
    if (!s.error.isEmpty()) {
        state.SkipWithError(s.error.toUtf8().constData());
        return;
    }
    QImage canvas(kCanvas, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        s.stage->render(&canvas);
    state.counters["tiles"] = double(s.stage->tiles().size());
    state.counters["scale"] = s.stage->fit().scale;
}

// The same repaint with every tile's page drawn anew (as after a zoom step).
void BM_StageRepaintAllPagesDrawn(benchmark::State &state)
{
    Stage &s = stage();
    if (!s.error.isEmpty()) {
        state.SkipWithError(s.error.toUtf8().constData());
        return;
    }
    QImage canvas(kCanvas, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        for (DeviceTile *tile : s.stage->tiles())
            tile->device()->discardPicture();
        s.stage->render(&canvas);
    }
}

// Scrolling the page inside one tile: that tile's page is drawn anew, the
// others are copied.
void BM_StageRepaintScrollingOneTile(benchmark::State &state)
{
    Stage &s = stage();
    if (!s.error.isEmpty()) {
        state.SkipWithError(s.error.toUtf8().constData());
        return;
    }
    QImage canvas(kCanvas, QImage::Format_ARGB32_Premultiplied);
    TileSurface *surface = s.stage->tiles().first()->device();
    const QPointF middle(surface->width() / surface->zoom() / 2, surface->height() / surface->zoom() / 2);
    double step = 1;
    for (auto _ : state) {
        surface->host().scroll(middle, QPointF(0, step));
        step = -step;
        s.stage->render(&canvas);
    }
}

void BM_BareFill(benchmark::State &state)
{
    Stage &s = stage();
    if (!s.error.isEmpty()) {
        state.SkipWithError(s.error.toUtf8().constData());
        return;
    }
    QImage canvas(kCanvas, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        s.bare->render(&canvas);
}

} // namespace

BENCHMARK(BM_StageRepaint)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_StageRepaintAllPagesDrawn)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_StageRepaintScrollingOneTile)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_BareFill)->Unit(benchmark::kMillisecond)->MinTime(2);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    stageInstance.reset();
    return 0;
}
