// Decoding cost of catalog answers against the bare JSON parse of the same
// bytes. Target: decoding (parse included) at most 1.5x the bare parse.

#include "catalog/CatalogResponse.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <benchmark/benchmark.h>

namespace {

// The largest app answer of the demo store. Its data files hold the item
// under "item"; the store answers it inside {"data": [item]}.
QByteArray demoAnswer()
{
    // The scan runs once, on the first call, and the result is kept for the life of the process.
    // The benchmark library may call a benchmark function several times while it looks for an
    // iteration count, and each call then gets the same bytes.
    static const QByteArray bytes = [] {
        // CMake compiles this file by its absolute path: the demo data sits
        // beside the bench folder in the source tree.
        const QString root = QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../tools/demo-store/data"));
        QString largest;
        // Starts below any real size, so the first file that qualifies is taken.
        qint64 size = -1;
        QDirIterator it(root, {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            // A file that cannot be opened, or whose content is not a JSON object, gives an empty
            // object here. It then has neither key and is passed over.
            const QJsonObject object = [&] {
                QFile f(info.filePath());
                return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
            }();
            // Sizes are those on disk, whitespace included, not of the compact answer returned
            // later. On equal sizes the file met first stays.
            if ((object.contains(QLatin1String("data")) || object.contains(QLatin1String("item"))) && info.size() > size) {
                size = info.size();
                largest = info.filePath();
            }
        }
        // An empty array is the signal for runDecode() and runParse() to skip with an error.
        if (largest.isEmpty())
            return QByteArray();
        QFile f(largest);
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray();
        // Only the path was kept during the scan, so the chosen file is read and parsed once more.
        const QJsonObject object = QJsonDocument::fromJson(f.readAll()).object();
        // A file already in the answer's shape is kept whole. Writing it out again as compact JSON
        // drops the file's indentation, so whitespace does not count in the timing.
        if (object.contains(QLatin1String("data")))
            return QJsonDocument(object).toJson(QJsonDocument::Compact);
        QJsonObject answer;
        answer.insert(QLatin1String("data"), QJsonArray{object.value(QLatin1String("item"))});
        return QJsonDocument(answer).toJson(QJsonDocument::Compact);
    }();
    return bytes;
}

QJsonObject artwork(int i)
{
    // Only %1 is filled in; {w}, {h}, {c} and {f} stay in the text as literal placeholders.
    return QJsonObject{
        {QLatin1String("url"), QStringLiteral("https://is1.example/image/thumb/Purple/v4/%1/{w}x{h}{c}.{f}").arg(i)},
        {QLatin1String("width"), 1242},
        {QLatin1String("height"), 2688},
        {QLatin1String("bgColor"), QStringLiteral("1a2b3c")}};
}

// A batch answer of about 2 MB: apps with screenshots for several media
// keys, videos, versions, locales, offers, privacy labels and related apps.
QByteArray generatedAnswer()
{
    // Built once, like the demo answer, so that both benchmarks of this input work on identical
    // bytes.
    static const QByteArray bytes = [] {
        QJsonArray items;
        // Runs on through all apps, so each artwork() call gets its own number. One app takes 4 x
        // (8 + 1) for its media, 1 for its icon and 10 for related apps, 47 in all, which makes
        // 5640 for 120 apps.
        int n = 0;
        for (int app = 0; app < 120; ++app) {
            QJsonObject shots;
            QJsonObject videos;
            for (const char *key : {"iphone_d74", "iphone_6_5", "ipad_pro_129", "ipad_11"}) {
                QJsonArray list;
                for (int s = 0; s < 8; ++s)
                    list.append(artwork(++n));
                shots.insert(QLatin1String(key), list);
                // A braced list is evaluated from left to right, so the video's n is the number
                // its preview frame just took. For the first key of the first app the screenshots
                // take 1 to 8, and frame and video both carry 9.
                videos.insert(
                    QLatin1String(key),
                    QJsonArray{QJsonObject{{QLatin1String("previewFrame"), artwork(++n)},
                                           {QLatin1String("video"), QStringLiteral("https://video.example/%1.m3u8").arg(n)}}});
            }
            // This object goes into the answer twice per app, under "default" and under "ppo", so
            // its URLs are written out and parsed twice.
            const QJsonObject media{{QLatin1String("customScreenshotsByType"), shots},
                                    {QLatin1String("customVideoPreviewsByType"), videos}};
            QJsonArray versions;
            for (int v = 0; v < 10; ++v)
                versions.append(QJsonObject{
                    {QLatin1String("versionDisplay"), QStringLiteral("3.%1").arg(v)},
                    {QLatin1String("releaseNotes"), QStringLiteral("Fehlerbehebungen und Verbesserungen. ").repeated(4)},
                    {QLatin1String("releaseDate"), QStringLiteral("2024-01-09")},
                    {QLatin1String("releaseTimestamp"), QStringLiteral("2024-01-09T18:00:00Z")}});
            QJsonArray locales;
            for (const char *tag : {"de-DE", "en-US", "fr-FR", "es-ES", "it-IT", "ja-JP", "ko-KR", "nl-NL"})
                locales.append(
                    QJsonObject{{QLatin1String("name"), QLatin1String(tag)}, {QLatin1String("tag"), QLatin1String(tag)}});
            // The key below "ppo" differs from app to app, from variant0 to variant119. The first
            // install size, 5123456789, does not fit in 32 bits, hence the qint64.
            const QJsonObject ios{
                {QLatin1String("subtitle"), QStringLiteral("Notizen, klar geordnet")},
                {QLatin1String("artwork"), artwork(++n)},
                {QLatin1String("supportedLocales"), locales},
                {QLatin1String("customAttributes"),
                 QJsonObject{{QLatin1String("default"), QJsonObject{{QLatin1String("default"), media}}},
                             {QLatin1String("ppo"), QJsonObject{{QStringLiteral("variant%1").arg(app), media}}}}},
                {QLatin1String("description"),
                 QJsonObject{{QLatin1String("standard"), QStringLiteral("Eine lange Beschreibung. ").repeated(40)}}},
                {QLatin1String("versionHistory"), versions},
                {QLatin1String("offers"), QJsonArray{QJsonObject{{QLatin1String("type"), QLatin1String("buy")},
                                                                 {QLatin1String("price"), 4.99},
                                                                 {QLatin1String("priceFormatted"), QLatin1String("4,99 €")}}}},
                {QLatin1String("installSizeByDeviceInBytes"),
                 QJsonObject{{QLatin1String("iPhone15,2"), qint64(5123456789)}, {QLatin1String("iPad13,4"), qint64(61234567)}}},
                {QLatin1String("hasInAppPurchases"), true}};
            // The ids 1000 to 1009 repeat in every app; only the artwork numbers differ.
            QJsonArray related;
            for (int r = 0; r < 10; ++r)
                related.append(QJsonObject{
                    {QLatin1String("id"), QString::number(1000 + r)},
                    {QLatin1String("type"), QLatin1String("apps")},
                    {QLatin1String("attributes"),
                     QJsonObject{{QLatin1String("name"), QStringLiteral("App %1").arg(r)},
                                 {QLatin1String("platformAttributes"),
                                  QJsonObject{{QLatin1String("ios"), QJsonObject{{QLatin1String("artwork"), artwork(++n)}}}}}}}});
            const QJsonObject privacy{
                {QLatin1String("privacyTypes"),
                 QJsonArray{QJsonObject{
                     {QLatin1String("identifier"), QLatin1String("DATA_LINKED_TO_YOU")},
                     {QLatin1String("purposes"),
                      QJsonArray{QJsonObject{
                          {QLatin1String("identifier"), QLatin1String("ANALYTICS")},
                          {QLatin1String("dataCategories"),
                           QJsonArray{QJsonObject{{QLatin1String("identifier"), QLatin1String("LOCATION")},
                                                  {QLatin1String("dataTypes"), QJsonArray{QLatin1String("Precise")}}}}}}}}}}}};
            // The rating counts add up to ratingCount: 10 + 20 + 30 + 200 + 1027 = 1287. The
            // privacy object is inserted under two keys and so is written out twice.
            const QJsonObject attributes{
                {QLatin1String("name"), QStringLiteral("App %1").arg(app)},
                {QLatin1String("artistName"), QStringLiteral("Nordlicht Studio")},
                {QLatin1String("deviceFamilies"), QJsonArray{QLatin1String("iphone"), QLatin1String("ipad")}},
                {QLatin1String("userRating"), QJsonObject{{QLatin1String("value"), 4.6},
                                                          {QLatin1String("ratingCount"), 1287},
                                                          {QLatin1String("ratingCountList"), QJsonArray{10, 20, 30, 200, 1027}}}},
                {QLatin1String("platformAttributes"), QJsonObject{{QLatin1String("ios"), ios}}},
                {QLatin1String("privacy"), privacy},
                {QLatin1String("privacyDetails"), privacy}};
            // Ids run from 1663500000 to 1663500119, which still fits in an int.
            items.append(QJsonObject{
                {QLatin1String("id"), QString::number(1663500000 + app)},
                {QLatin1String("type"), QLatin1String("apps")},
                {QLatin1String("href"), QStringLiteral("/v1/catalog/de/apps/%1?l=de-DE").arg(app)},
                {QLatin1String("attributes"), attributes},
                {QLatin1String("relationships"),
                 QJsonObject{{QLatin1String("developer-other-apps"), QJsonObject{{QLatin1String("data"), related}}}}}});
        }
        return QJsonDocument(QJsonObject{{QLatin1String("data"), items}}).toJson(QJsonDocument::Compact);
    }();
    return bytes;
}

// Times CatalogResponse::decode() on the given bytes. Everything before the loop is outside the
// measurement.
void runDecode(benchmark::State &state, const QByteArray &bytes)
{
    if (bytes.isEmpty()) {
        state.SkipWithError("no demo-store answer found");
        return;
    }
    // One untimed decode first: if the answer is refused, the benchmark reports the error instead
    // of timing the failure path.
    const auto check = CatalogResponse::decode(bytes);
    if (!check.ok()) {
        state.SkipWithError(check.error().description().toStdString().c_str());
        return;
    }
    for (auto _ : state) {
        // The result is destroyed at the end of each pass, so freeing it is part of the measured
        // time, as it is for the document in runParse().
        auto result = CatalogResponse::decode(bytes);
        benchmark::DoNotOptimize(result);
    }
    // Gives a bytes-per-second figure. Against the parse of the same bytes, 1.5x the time shows as
    // two thirds of the throughput.
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["bytes"] = double(bytes.size());
}

// The baseline for runDecode(). It needs no trial parse, since non-empty input here was written by
// QJsonDocument itself.
void runParse(benchmark::State &state, const QByteArray &bytes)
{
    if (bytes.isEmpty()) {
        state.SkipWithError("no demo-store answer found");
        return;
    }
    for (auto _ : state) {
        auto document = QJsonDocument::fromJson(bytes);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_DecodeDemoAnswer(benchmark::State &state)
{
    // The argument is evaluated before runDecode() starts its loop, so the first call's directory
    // scan is not timed.
    runDecode(state, demoAnswer());
}
void BM_ParseDemoAnswer(benchmark::State &state)
{
    runParse(state, demoAnswer());
}
void BM_DecodeGenerated2MB(benchmark::State &state)
{
    runDecode(state, generatedAnswer());
}
void BM_ParseGenerated2MB(benchmark::State &state)
{
    runParse(state, generatedAnswer());
}

} // namespace

// These two report in the library's default unit, nanoseconds, while the generated pair uses
// milliseconds; convert before comparing across the pairs.
BENCHMARK(BM_DecodeDemoAnswer);
BENCHMARK(BM_ParseDemoAnswer);
BENCHMARK(BM_DecodeGenerated2MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseGenerated2MB)->Unit(benchmark::kMillisecond);

// The main() this supplies creates no Qt application object, which applicationDirPath() would
// need; demoAnswer() finds its folder through __FILE__ instead.
BENCHMARK_MAIN();
