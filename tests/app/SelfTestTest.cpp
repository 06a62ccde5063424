#include "app/SelfTest.h"
#include "DeepNesting.h"
#include "DemoStoreProcess.h"
#include "app/SelfTestReport.h"
#include "devices/DeviceCatalog.h"
#include "devices/MediaResolver.h"

#include <QCoro/QCoroTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>

namespace {

// The lines of the report whose device part does not depend on the store:
// the source line and the 25 models of the built-in table with Duo and Mac.
constexpr int kDevicePartLines = 26;

QStringList linesOf(const QByteArray &output)
{
    QStringList lines = QString::fromUtf8(output).split(QLatin1Char('\n'));
    // Every line ends with a newline, so the last part is empty.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A loopback address where nothing listens: a port that was free a moment ago.
QString closedPortBase()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:") + QString::number(port);
}

struct ProcessRun {
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QStringList lines;
};

// The built program's self-test as a user starts it, with a German interface,
// without Xcode data (an empty folder, unless a root is given) and without
// any display.
ProcessRun runSelfTest(const QString &storeBase, const QStringList &arguments, const QString &xcodeRoot = QString())
{
    QTemporaryDir emptyXcode;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("VITROLAN_CATALOG_URL"), storeBase);
    environment.insert(QStringLiteral("VITROLAN_SEARCH_URL"), storeBase);
    environment.insert(QStringLiteral("VITROLAN_XCODE_ROOT"), xcodeRoot.isEmpty() ? emptyXcode.path() : xcodeRoot);
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VITROLAN_BINARY), QStringList{QStringLiteral("--selftest")} + arguments);
    ProcessRun run;
    if (!process.waitForFinished(int(hangLimit.count()))) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    run.exitStatus = process.exitStatus();
    run.lines = linesOf(process.readAllStandardOutput());
    return run;
}

QStringList goldenReport()
{
    QFile file(QStringLiteral(VITROLAN_SELFTEST_GOLDEN));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return linesOf(file.readAll());
}

} // namespace

TEST(SelfTest, ReportOfTheDemoAppMatchesTheGoldenFile)
{
    DemoStoreProcess store(QStringLiteral(VITROLAN_DEMO_STORE_BINARY), {QStringLiteral("--verbose")});
    ASSERT_FALSE(store.base().isEmpty()) << "demo store did not start";
    const QStringList golden = goldenReport();
    ASSERT_EQ(golden.size(), kDevicePartLines + 1 + 28) << "golden file missing or cut";

    // No arguments: the built-in app, country "de", the storefront's language.
    const ProcessRun run = runSelfTest(store.base(), {});
    EXPECT_EQ(run.exitStatus, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.lines, golden);
    for (qsizetype i = 0; i < std::min(run.lines.size(), golden.size()); ++i)
        EXPECT_EQ(run.lines[i], golden[i]) << "line " << i + 1;
    // Without a language argument the product request names none.
    const QString log = store.requestLog();
    EXPECT_TRUE(log.contains(QStringLiteral("/catalog/de/apps/1663500001?"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("&l="))) << log.toStdString();
}

TEST(SelfTest, ArgumentsChooseAppCountryAndLanguage)
{
    DemoStoreProcess store(QStringLiteral(VITROLAN_DEMO_STORE_BINARY), {QStringLiteral("--verbose")});
    ASSERT_FALSE(store.base().isEmpty()) << "demo store did not start";
    const QStringList golden = goldenReport();
    ASSERT_GT(golden.size(), kDevicePartLines);
    // "–" padded to 26 characters, the state padded to 12, then the count.
    const QString noImages = QStringLiteral("–") + QString(26, QLatin1Char(' ')) + QStringLiteral("keine Bilder  0 Bilder");
    struct Case {
        QStringList arguments;
        QString productLine;
        QString requestPart; // must appear in the store's request log
        QString macLine;     // the report's last line
        int linesWithoutImages;
    };
    const QList<Case> cases{
        // "-" is sent as a tag; the store does not list it and answers in
        // the storefront's default language.
        {{"1663500001", "de", "-"}, "Lumenote (1663500001) · Land de · Sprache de-DE, lokalisiert: ja", "&l=-", golden.last(), 0},
        // "en" is answered in the storefront's English, en-GB.
        {{"1663500001", "de", "en", "ignored"},
         "Lumenote (1663500001) · Land de · Sprache en-GB, lokalisiert: ja",
         "&l=en",
         golden.last(),
         0},
        // A Mac-only app: no iPhone, Duo or iPad configuration gets images;
        // the Mac gets the four Mac screenshots of the Mac answer.
        {{"1663500002"},
         "Kassette (1663500002) · Land de · Sprache de-DE, lokalisiert: ja",
         "/catalog/de/apps/1663500002?platform=mac",
         "  Mac App Store                        Mac                        eigener Satz  4 Bilder",
         15 + 4 + 8},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ProcessRun run = runSelfTest(store.base(), c.arguments);
        EXPECT_EQ(run.exitCode, 0);
        ASSERT_EQ(run.lines.size(), golden.size());
        EXPECT_EQ(run.lines.mid(0, kDevicePartLines), golden.mid(0, kDevicePartLines));
        EXPECT_EQ(run.lines[kDevicePartLines], c.productLine);
        EXPECT_EQ(run.lines.last(), c.macLine);
        const auto without =
            std::count_if(run.lines.begin(), run.lines.end(), [&](const QString &line) { return line.endsWith(noImages); });
        EXPECT_EQ(without, c.linesWithoutImages);
        EXPECT_TRUE(store.requestLog().contains(c.requestPart));
    }
}

TEST(SelfTest, StoreFailuresEndTheReportWithAnErrorLine)
{
    DemoStoreProcess store(QStringLiteral(VITROLAN_DEMO_STORE_BINARY), {QStringLiteral("--verbose")});
    ASSERT_FALSE(store.base().isEmpty()) << "demo store did not start";
    const QStringList golden = goldenReport();
    ASSERT_GT(golden.size(), kDevicePartLines);
    struct Case {
        QString base;
        QStringList arguments;
        QString errorLine; // empty: any description of the transport failure
    };
    const QList<Case> cases{
        {store.base(), {"1663500003", "jp"}, "Fehler: Die App ist im Land „jp“ nicht erhältlich."},
        {store.base(), {"1663500001", "xx"}, "Fehler: Die App ist im Land „xx“ nicht erhältlich."},
        // Never sent: the identifier would change the request's path.
        {store.base(), {"1663500001/reviews"}, "Fehler: Ungültige Kennung „1663500001/reviews“."},
        {closedPortBase(), {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ProcessRun run = runSelfTest(c.base, c.arguments);
        EXPECT_EQ(run.exitStatus, QProcess::NormalExit);
        EXPECT_EQ(run.exitCode, 0);
        // The device part is complete; the error line is the last line.
        ASSERT_EQ(run.lines.size(), kDevicePartLines + 1);
        EXPECT_EQ(run.lines.mid(0, kDevicePartLines), golden.mid(0, kDevicePartLines));
        if (c.errorLine.isEmpty()) {
            EXPECT_TRUE(run.lines.last().startsWith(QStringLiteral("Fehler: "))) << run.lines.last().toStdString();
            EXPECT_GT(run.lines.last().size(), QStringLiteral("Fehler: ").size());
        } else {
            EXPECT_EQ(run.lines.last(), c.errorLine);
        }
    }
}

// Device types whose property lists would crash the reader library (nested
// far too deep, or in a reference cycle) or that hold an absurd number are
// damaged: the report lists the built-in models and ends normally.
TEST(SelfTest, DamagedDeviceTypesLeaveTheBuiltInTable)
{
    const QStringList golden = goldenReport();
    ASSERT_GT(golden.size(), kDevicePartLines);
    const QByteArray header = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">";
    const QByteArray profile = header
                               + "<dict><key>supportedProductFamilyIDs</key><array><integer>1</integer></array>"
                                 "<key>minRuntimeVersion</key><string>26.0</string></dict></plist>";
    const QByteArray absurdPitch = header
                                   + "<dict><key>capabilities</key><dict><key>ScreenDimensionsCapability</key><dict>"
                                     "<key>main-screen-width</key><integer>1206</integer>"
                                     "<key>main-screen-height</key><integer>2622</integer>"
                                     "<key>main-screen-scale</key><real>3</real>"
                                     "<key>main-screen-pitch</key><integer>1000000000</integer></dict>"
                                     "<key>DeviceCornerRadius</key><real>62</real></dict></dict></plist>";
    struct DeviceType {
        const char *name; // the simulator name of a built-in model
        QByteArray capabilities;
        QByteArray profile;
    };
    const DeviceType types[] = {
        {"iPhone 18 Pro Max", DeepNesting::xmlPlist(200'000), profile},
        {"iPhone 18 Pro", DeepNesting::binaryPlist(100'000), profile},
        {"iPhone Air", absurdPitch, DeepNesting::cyclicBinaryPlist()},
        {"iPhone 17e", absurdPitch, profile},
    };
    QTemporaryDir root;
    for (const DeviceType &type : types) {
        const QString folder = root.path() + QStringLiteral("/Library/Developer/CoreSimulator/Profiles/DeviceTypes/")
                               + QString::fromUtf8(type.name) + QStringLiteral(".simdevicetype/Contents/Resources/");
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const auto &[file, bytes] :
             {std::pair{"capabilities.plist", type.capabilities}, std::pair{"profile.plist", type.profile}}) {
            QFile out(folder + QString::fromLatin1(file));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }
    }

    const ProcessRun run = runSelfTest(closedPortBase(), {}, root.path());
    EXPECT_EQ(run.exitStatus, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), kDevicePartLines + 1);
    EXPECT_EQ(run.lines.first(), QStringLiteral("Gerätedaten: Xcode, 0 von 25 Modellen aus Xcode"));
    EXPECT_EQ(run.lines.mid(1, kDevicePartLines - 1), golden.mid(1, kDevicePartLines - 1));
}

TEST(SelfTest, OptionsFromArguments)
{
    using Options = SelfTestReport::Options;
    struct Case {
        QStringList arguments;
        Options options;
    };
    const QList<Case> cases{
        {{}, {"1663500001", "de", std::nullopt}},
        {{"42"}, {"42", "de", std::nullopt}},
        {{"42", "us"}, {"42", "us", std::nullopt}},
        // "-" is a language tag like any other text here.
        {{"42", "us", "-"}, {"42", "us", "-"}},
        {{"42", "us", "en-GB", "more", "words"}, {"42", "us", "en-GB"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Options::fromArguments(c.arguments), c.options) << c.arguments.join(' ').toStdString();
}

TEST(SelfTest, LinesPadButNeverCut)
{
    DeviceModel model;
    model.name = QStringLiteral("A device name that is longer than the fifty-eight characters");
    model.size = QStringLiteral("12,9″");
    AppleDevice device;
    device.pixels = QSizeF(1179, 2556);
    device.scale = 3;
    device.cornerRadius = 55;
    device.sensor = SensorHousing::notch;
    const QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    device.mask = DeviceImage{pixel, QSizeF(1, 1)};
    device.chrome = ChromeSpec{};

    AppleDevice composite = device;
    composite.chrome->composite = DeviceImage{pixel, QSizeF(1, 1)};
    composite.mask.reset();
    composite.sensor = SensorHousing::none;
    composite.cornerRadius = 47.33;

    struct Case {
        const AppleDevice &device;
        QString line;
    };
    const Case cases[]{
        {device, "  A device name that is longer than the fifty-eight characters 12,9″  393×852  pt @3x r=55.0  Maske ja  "
                 "Notch  Hülle 9 Teile"},
        {composite, "  A device name that is longer than the fifty-eight characters 12,9″  393×852  pt @3x r=47.3  Maske –  "
                    "–      Hülle Komposit"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SelfTestReport::deviceLine(model, c.device), c.line);

    // A configuration without any delivered set.
    Product bare;
    bare.id = QStringLiteral("7");
    bare.attributes.name = QStringLiteral("Bare");
    const MediaChoice none =
        MediaResolver::resolve(bare, DeviceConfiguration{DeviceCatalog::macModel()}, QStringLiteral("default/default"));
    EXPECT_EQ(SelfTestReport::mediaLine(none),
              "  Mac App Store                        –                          keine Bilder  0 Bilder");
    // No answered language: "?" and not localized.
    EXPECT_EQ(SelfTestReport::productLine(bare, QStringLiteral("at")), "Bare (7) · Land at · Sprache ?, lokalisiert: nein");
    EXPECT_EQ(SelfTestReport::sourceLine(true, 3, 25), "Gerätedaten: Xcode, 3 von 25 Modellen aus Xcode");
}

// A report whose work fails in an unforeseen way still prints an error line
// and returns; it never leaves the caller blocked on the semaphore.
TEST(SelfTest, FailingWorkEndsWithAnErrorLine)
{
    struct Case {
        const char *name;
        std::function<QCoro::Task<>()> work;
        QStringList lines;
    };
    const QList<Case> cases{
        {"completes",
         []() -> QCoro::Task<> {
             QTimer timer;
             timer.start(1);
             co_await timer;
             co_return;
         },
         {}},
        {"throws before its first wait",
         []() -> QCoro::Task<> {
             throw std::runtime_error("kaputt");
             co_return;
         },
         {"Fehler: kaputt"}},
        {"throws after waiting on the worker's loop",
         []() -> QCoro::Task<> {
             QTimer timer;
             timer.start(1);
             co_await timer;
             throw std::runtime_error("später kaputt");
         },
         {"Fehler: später kaputt"}},
        {"throws something that is no exception",
         []() -> QCoro::Task<> {
             throw 42;
             co_return;
         },
         {"Fehler: Der Selbsttest wurde unerwartet abgebrochen."}},
        {"throws instead of making its coroutine",
         []() -> QCoro::Task<> { throw std::logic_error("keine Aufgabe"); },
         {"Fehler: keine Aufgabe"}},
    };
    QThread *const mainThread = QThread::currentThread();
    for (const Case &c : cases) {
        QStringList printed;
        bool printedOffMainThread = true;
        SelfTest::runBlocking(c.work, [&](const QString &line) {
            printed.append(line);
            printedOffMainThread = printedOffMainThread && QThread::currentThread() != mainThread;
        });
        EXPECT_EQ(printed, c.lines) << c.name;
        EXPECT_TRUE(printedOffMainThread) << c.name;
    }
}
