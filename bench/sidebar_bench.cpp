// The sidebar's update when a search answer of 30 apps arrives: the model
// assigns the results, the sidebar builds its rows and replaces its list
// model, and the list lays the new rows out. Target: under 2 ms, so typing
// in the search field never stalls the window.

#include "app/AppModel.h"
#include "catalog/AppLanguage.h"
#include "window/SidebarModel.h"
#include "window/SidebarView.h"

#include <QApplication>
#include <QListView>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QList<AppRef> results(int count, int round)
{
    QList<AppRef> list;
    for (int i = 0; i < count; ++i) {
        AppRef app;
        app.id = QString::number(1663500000 + round * 100 + i);
        app.name = QStringLiteral("Result %1 of round %2").arg(i).arg(round);
        app.developer = QStringLiteral("Studio %1").arg(i % 5);
        app.developerID = QString::number(900 + i % 5);
        // Addresses the icon store will not fetch, so no network is involved.
        app.iconURL = QStringLiteral("data:icon-%1").arg(i);
        app.isMac = i % 7 == 0;
        list.append(app);
    }
    return list;
}

void BM_SidebarThirtyResults(benchmark::State &state)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    AppModel model(&settings, QLocale(QLocale::German, QLocale::Germany));
    SidebarView view(model);
    view.debounce().setTimer([](int, QObject *, std::function<void()>) {});
    view.resize(260, 900);
    view.show();
    // Let the window come on screen, so that repaint() really paints.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    model.lists().setSearchText(QStringLiteral("result"));
    const QList<AppRef> rounds[2] = {results(30, 0), results(30, 1)};
    int round = 0;
    for (auto _ : state) {
        model.lists().setSearchResults(rounds[round]);
        // The list lays its rows out and paints them, as the next frame would.
        view.list()->doItemsLayout();
        view.list()->viewport()->repaint();
        benchmark::DoNotOptimize(view.rowModel()->rowCount());
        round ^= 1;
    }
}

} // namespace

BENCHMARK(BM_SidebarThirtyResults)->Unit(benchmark::kMicrosecond)->MinTime(1);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppLanguage::setGermanForTesting(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
