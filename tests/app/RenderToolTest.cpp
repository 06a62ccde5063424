#include "app/RenderTool.h"
#include "DemoStoreProcess.h"
#include "FixtureServer.h"
#include "app/OutputFile.h"
#include "devices/DeviceCatalog.h"
#include "devices/DeviceConfiguration.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <linux/capability.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

struct RenderRun {
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QString output;
};

// The built program as a user starts it: German interface, no display, no
// platform chosen (the tool picks the offscreen one itself).
// `childSetup` runs in the started process before the program does.
RenderRun runRender(const QString &storeBase, const QStringList &arguments, const QString &workingDirectory = {},
                    const std::function<void()> &childSetup = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("VITROLAN_CATALOG_URL"), storeBase);
    environment.insert(QStringLiteral("VITROLAN_SEARCH_URL"), storeBase);
    environment.insert(QStringLiteral("VITROLAN_XCODE_ROOT"), QStringLiteral("/nonexistent-xcode-root"));
    // A name lookup offline fails at once or after one short try, never
    // after the resolver's default rounds.
    environment.insert(QStringLiteral("RES_OPTIONS"), QStringLiteral("timeout:1 attempts:1"));
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));

    QProcess process;
    process.setProcessEnvironment(environment);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    if (childSetup)
        process.setChildProcessModifier(childSetup);
    process.start(QStringLiteral(VITROLAN_BINARY), QStringList{QStringLiteral("--render")} + arguments);
    RenderRun run;
    // The event loop turns meanwhile, so a store served in this process answers.
    if (!spinUntil([&process] { return process.state() == QProcess::NotRunning; })) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    run.exitStatus = process.exitStatus();
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    return run;
}

const QString kDemoApp = QStringLiteral("1663500001");

QString phone393()
{
    for (const DeviceModel &model : DeviceCatalog::models(DeviceFamily::iPhone))
        if (model.fallback.pixels == QSizeF(1179, 2556))
            return model.id;
    return {};
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A copy of the demo store's data in which every artwork of Fernweh (icon,
// screenshots) has the given pixel size.
QString dataWithArtworkSize(const QTemporaryDir &dir, qint64 width, qint64 height)
{
    const QString source = QStringLiteral(VITROLAN_DEMO_DATA_DIR);
    const QString target = dir.filePath(QStringLiteral("data"));
    for (const QString &folder : {QString(), QStringLiteral("/apps"), QStringLiteral("/reviews")}) {
        QDir().mkpath(target + folder);
        for (const QString &file : QDir(source + folder).entryList(QDir::Files))
            QFile::copy(source + folder + QLatin1Char('/') + file, target + folder + QLatin1Char('/') + file);
    }
    const QString app = target + QStringLiteral("/apps/1663500003.json");
    QString text = QString::fromUtf8(contentsOf(app));
    text.replace(QRegularExpression(QStringLiteral("\"width\": *\\d+")), QStringLiteral("\"width\": %1").arg(width));
    text.replace(QRegularExpression(QStringLiteral("\"height\": *\\d+")), QStringLiteral("\"height\": %1").arg(height));
    QFile out(app);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(text.toUtf8());
    return target;
}

// A copy of the demo store's data in which every image address names
// `imageBase` instead of the store itself.
QString dataWithImageBase(const QTemporaryDir &dir, const QString &imageBase)
{
    const QString source = QStringLiteral(VITROLAN_DEMO_DATA_DIR);
    const QString target = dir.filePath(QStringLiteral("data"));
    for (const QString &folder : {QString(), QStringLiteral("/apps"), QStringLiteral("/reviews")}) {
        QDir().mkpath(target + folder);
        for (const QString &file : QDir(source + folder).entryList(QDir::Files)) {
            QString text = QString::fromUtf8(contentsOf(source + folder + QLatin1Char('/') + file));
            text.replace(QStringLiteral("{{base}}/image/"), imageBase + QStringLiteral("/image/"));
            QFile out(target + folder + QLatin1Char('/') + file);
            if (out.open(QIODevice::WriteOnly))
                out.write(text.toUtf8());
        }
    }
    return target;
}

bool isKind(const QString &path, mode_t kind)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && (info.st_mode & S_IFMT) == kind;
}

// A listening Unix socket at `path`; its descriptor, or -1.
int listeningSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    if (fd < 0 || size_t(native.size()) >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 || ::listen(fd, 1) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Everything under `root` as it stands on disk: each entry's kind and
// permissions, a link's target and a file's bytes. Links are not followed.
QStringList snapshot(const QString &root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat info {};
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
            continue;
        QString entry = path.mid(root.size()) + QStringLiteral(" %1").arg(info.st_mode, 0, 8);
        if (S_ISLNK(info.st_mode)) {
            char target[4096];
            const ssize_t length = ::readlink(QFile::encodeName(path).constData(), target, sizeof target);
            entry += QStringLiteral(" -> ") + QFile::decodeName(QByteArray(target, int(std::max<ssize_t>(length, 0))));
        } else if (S_ISREG(info.st_mode)) {
            entry += QStringLiteral(" ") + QString::fromLatin1(contentsOf(path).toHex());
        }
        entries.append(entry);
    }
    entries.sort();
    return entries;
}

// The system's text for `error` as a program started by runRender gets it:
// in German where the system has its messages in German.
QString systemText(int error)
{
    const std::string locale = std::setlocale(LC_MESSAGES, nullptr);
    const std::optional<QByteArray> language =
        qEnvironmentVariableIsSet("LANGUAGE") ? std::optional<QByteArray>(qgetenv("LANGUAGE")) : std::nullopt;
    std::setlocale(LC_MESSAGES, "C.UTF-8");
    qputenv("LANGUAGE", "de");
    const QString text = QString::fromUtf8(std::strerror(error));
    if (language)
        qputenv("LANGUAGE", *language);
    else
        qunsetenv("LANGUAGE");
    std::setlocale(LC_MESSAGES, locale.c_str());
    return text;
}

// For a process started as root: takes away its power to write where the
// permissions say no, as for any user. (The bounding set is what a program
// started as root gets its capabilities from.) Async-signal-safe.
void withoutPermissionOverride()
{
    ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
}

// Whether a process started with withoutPermissionOverride() can still make
// a file in `folder` (which is then removed again).
bool writableWithoutOverride(const QString &folder)
{
    const QString probe = QDir(folder).filePath(QStringLiteral("probe"));
    QProcess process;
    process.setChildProcessModifier(withoutPermissionOverride);
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral(": > \"$1\""), QStringLiteral("sh"), probe});
    process.waitForFinished();
    const bool written = QFileInfo::exists(probe);
    QFile::remove(probe);
    return written;
}

// Reads a FIFO on a thread of its own until told to stop. It holds a
// writing end too (O_RDWR), so it never sees an end of file and opening
// never waits; a render that writes into the FIFO finds a reader at once.
class FifoReader {
public:
    explicit FifoReader(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC)), m_thread([this] { run(); })
    {
    }
    // Everything read once the writer is done.
    QByteArray stop()
    {
        m_stop = true;
        m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
        return m_bytes;
    }

private:
    void run()
    {
        char chunk[64 * 1024];
        // After the stop, what is still buffered is read too.
        for (bool last = false; m_fd >= 0 && !last;) {
            last = m_stop;
            pollfd ready{m_fd, POLLIN, 0};
            if (::poll(&ready, 1, 50) <= 0)
                continue;
            for (ssize_t got; (got = ::read(m_fd, chunk, sizeof chunk)) > 0;)
                m_bytes.append(chunk, qsizetype(got));
        }
    }

    int m_fd;
    std::atomic<bool> m_stop = false;
    QByteArray m_bytes;
    std::thread m_thread;
};

} // namespace

TEST(RenderTool, ArgumentsFollowTheTable)
{
    using RenderTool::Options;
    EXPECT_FALSE(Options::fromArguments({}));
    EXPECT_FALSE(Options::fromArguments({kDemoApp}));

    const std::optional<Options> defaults = Options::fromArguments({kDemoApp, QStringLiteral("a.png")});
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->country, QStringLiteral("de"));
    EXPECT_FALSE(defaults->language);
    EXPECT_EQ(defaults->model.id, DeviceCatalog::models().first().id);
    EXPECT_EQ(defaults->scheme, kit::ColorScheme::Dark);
    EXPECT_EQ(defaults->textSize, IOSTextSize(IOSTextSize::large));

    const struct {
        const char *name;
        QStringList rest; // after app and path
        std::optional<QString> language;
        QString model;
        kit::ColorScheme scheme;
        IOSTextSize::Case size;
    } cases[] = {
        {"dash is no language, model still read",
         {"us", "-", "duo"},
         std::nullopt,
         "duo",
         kit::ColorScheme::Dark,
         IOSTextSize::large},
        {"language kept as typed",
         {"us", "en-GB", "mac", "hell"},
         QString("en-GB"),
         "mac",
         kit::ColorScheme::Light,
         IOSTextSize::large},
        {"Hell with a capital is dark",
         {"de", "-", "duo", "Hell"},
         std::nullopt,
         "duo",
         kit::ColorScheme::Dark,
         IOSTextSize::large},
        {"unknown model: the first",
         {"de", "-", "nokia"},
         std::nullopt,
         DeviceCatalog::models().first().id,
         kit::ColorScheme::Dark,
         IOSTextSize::large},
        {"case name of a text size",
         {"de", "-", "duo", "hell", "xxxLarge"},
         std::nullopt,
         "duo",
         kit::ColorScheme::Light,
         IOSTextSize::xxxLarge},
        {"a label is no case name",
         {"de", "-", "duo", "hell", "XXXL"},
         std::nullopt,
         "duo",
         kit::ColorScheme::Light,
         IOSTextSize::large},
        {"past the seventh ignored",
         {"de", "-", "duo", "hell", "small", "extra"},
         std::nullopt,
         "duo",
         kit::ColorScheme::Light,
         IOSTextSize::small},
    };
    for (const auto &c : cases) {
        const std::optional<Options> o = Options::fromArguments(QStringList{kDemoApp, QStringLiteral("a.png")} + c.rest);
        ASSERT_TRUE(o) << c.name;
        EXPECT_EQ(o->language, c.language) << c.name;
        EXPECT_EQ(o->model.id, c.model) << c.name;
        EXPECT_EQ(o->scheme, c.scheme) << c.name;
        EXPECT_EQ(o->textSize, IOSTextSize(c.size)) << c.name;
    }
}

TEST(RenderTool, WritesThePageAtThreeTimesItsPointSize)
{
    DemoStoreProcess store(QStringLiteral(VITROLAN_DEMO_STORE_BINARY));
    ASSERT_FALSE(store.base().isEmpty()) << "demo store did not start";
    const QString model = phone393();
    ASSERT_FALSE(model.isEmpty());
    QTemporaryDir dir;

    // A relative path is resolved in the working directory and printed as typed.
    const RenderRun run = runRender(
        store.base(),
        {kDemoApp, QStringLiteral("seite.png"), QStringLiteral("de"), QStringLiteral("-"), model, QStringLiteral("hell")},
        dir.path());
    EXPECT_EQ(run.exitStatus, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    const QImage image(dir.filePath(QStringLiteral("seite.png")));
    ASSERT_FALSE(image.isNull()) << run.output.toStdString();
    // 393 points wide; the height is the page's natural height, in whole points here.
    EXPECT_EQ(image.width(), 3 * 393);
    EXPECT_GT(image.height(), 3 * 852);
    EXPECT_EQ(run.output, QStringLiteral("seite.png: %1×%2 px\n").arg(image.width()).arg(image.height()));
    // The light scheme on a white base: the bottom of the page is white.
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() - 2), QColor(Qt::white));
}

// Artworks of 1 x 10^12 and 10^12 x 1 pixels used to lay the page out
// kilometres tall and end as a one-pixel picture reported as success. Their
// shape is clamped for layout, so the page renders at its normal size.
TEST(RenderTool, AbsurdArtworkSizesStillGiveANormalPage)
{
    const QString model = phone393();
    ASSERT_FALSE(model.isEmpty());
    for (const auto &[width, height] : {std::pair<qint64, qint64>{1, 1'000'000'000'000}, {1'000'000'000'000, 1}}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(width).arg(height).toStdString());
        QTemporaryDir dir;
        DemoStoreProcess store(QStringLiteral(VITROLAN_DEMO_STORE_BINARY),
                               {QStringLiteral("--data"), dataWithArtworkSize(dir, width, height)});
        ASSERT_FALSE(store.base().isEmpty()) << "demo store did not start";
        const QString out = dir.filePath(QStringLiteral("seite.png"));
        const RenderRun run = runRender(store.base(), {QStringLiteral("1663500003"), out, QStringLiteral("de"),
                                                       QStringLiteral("-"), model, QStringLiteral("hell")});
        EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
        const QImage image(out);
        ASSERT_FALSE(image.isNull()) << run.output.toStdString();
        EXPECT_EQ(image.width(), 3 * 393);
        EXPECT_GT(image.height(), 3 * 852);
        EXPECT_LT(image.height(), 3 * 20'000);
        EXPECT_EQ(run.output, QStringLiteral("%1: %2×%3 px\n").arg(out).arg(image.width()).arg(image.height()));
    }
}

TEST(RenderTool, OnlyPagesUpToAHundredThousandPointsBecomeAPicture)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        QSizeF points;
        bool fits;
    } cases[] = {
        {{393, 5000}, true}, {{393, 100'000}, true}, {{393, 100'000.5}, false}, {{393, 1e12}, false},
        {{393, inf}, false}, {{393, nan}, false},    {{nan, 5000}, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RenderTool::fitsOnePicture(c.points), c.fits) << c.points.width() << " x " << c.points.height();
}

TEST(RenderTool, WritesTheWholeMacWindowPage)
{
    DemoStoreProcess store(QStringLiteral(VITROLAN_DEMO_STORE_BINARY));
    ASSERT_FALSE(store.base().isEmpty()) << "demo store did not start";
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("mac.png"));
    // Gezeiten: an iPhone and iPad app whose answer also carries its Mac version.
    const RenderRun run = runRender(store.base(), {QStringLiteral("1663500007"), out, QStringLiteral("de"),
                                                   QStringLiteral("de-DE"), QStringLiteral("mac"), QStringLiteral("hell")});
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    const QImage image(out);
    ASSERT_FALSE(image.isNull()) << run.output.toStdString();
    // The window's 1280 points, sidebar included, at three times; the whole page's height.
    EXPECT_EQ(image.width(), 3 * 1280);
    EXPECT_GT(image.height(), 3 * 800);
    // The sidebar's light fill runs down to the last row, beside the white page.
    EXPECT_EQ(image.pixelColor(3 * 110, image.height() - 3), QColor(236, 233, 230));
    EXPECT_EQ(image.pixelColor(3 * 700, image.height() - 3), QColor(Qt::white));
}

TEST(RenderTool, DrawsTheIPadPageAtThreeTimesTheModelsPoints)
{
    DemoStoreProcess store(QStringLiteral(VITROLAN_DEMO_STORE_BINARY));
    ASSERT_FALSE(store.base().isEmpty()) << "demo store did not start";
    // The smallest iPad: 744 points wide.
    const DeviceModel model = DeviceCatalog::models(DeviceFamily::iPad).last();
    const QSizeF points = DeviceConfiguration{model, DeviceOrientation::portrait, false}.screen();
    ASSERT_EQ(points.width(), 744);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("ipad.png"));
    const RenderRun run = runRender(
        store.base(), {kDemoApp, out, QStringLiteral("de"), QStringLiteral("de-DE"), model.id, QStringLiteral("dunkel")});
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    const QImage image(out);
    ASSERT_FALSE(image.isNull()) << run.output.toStdString();
    EXPECT_EQ(image.width(), 3 * 744);
    // The whole page: taller than one screen, in whole pixels of a 3x render.
    EXPECT_GT(image.height(), 3 * points.height());
    EXPECT_EQ(run.output, QStringLiteral("%1: %2×%3 px\n").arg(out).arg(image.width()).arg(image.height()));
    // The dark scheme on a black base: the bottom of the page is black.
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() - 2), QColor(Qt::black));
}

TEST(RenderTool, FailuresEndWithTheirStatusAndWriteNothing)
{
    DemoStoreProcess store(QStringLiteral(VITROLAN_DEMO_STORE_BINARY));
    ASSERT_FALSE(store.base().isEmpty()) << "demo store did not start";
    QTemporaryDir dir;
    const QString missingFolder = dir.filePath(QStringLiteral("fehlt/seite.png"));

    const RenderRun usage = runRender(store.base(), {kDemoApp});
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_EQ(usage.output,
              QStringLiteral("Aufruf: --render <App-ID> <ausgabe.png> [Land] [Sprache] [Modell-ID] [hell|dunkel]\n"));
    const RenderRun none = runRender(store.base(), {});
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_EQ(none.output, usage.output);

    // Fernweh is not offered in Japan.
    const QString out = dir.filePath(QStringLiteral("jp.png"));
    const RenderRun unavailable = runRender(store.base(), {QStringLiteral("1663500003"), out, QStringLiteral("jp")});
    EXPECT_EQ(unavailable.exitCode, 1);
    EXPECT_EQ(unavailable.output, QStringLiteral("Fehler: Die App ist im Land „jp“ nicht erhältlich.\n"));
    EXPECT_FALSE(QFile::exists(out));
    // The picture's temporary file, made before the store was asked, is gone too.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

    const RenderRun noFolder =
        runRender(store.base(), {kDemoApp, missingFolder, QStringLiteral("de"), QStringLiteral("-"), QStringLiteral("duo")});
    EXPECT_EQ(noFolder.exitCode, 1);
    EXPECT_TRUE(noFolder.output.startsWith(QStringLiteral("Fehler: "))) << noFolder.output.toStdString();
    EXPECT_TRUE(noFolder.output.contains(missingFolder)) << noFolder.output.toStdString();
    EXPECT_FALSE(QFile::exists(missingFolder));
}

TEST(RenderTool, FailedWriteLeavesTheExistingFileUntouched)
{
    DemoStoreProcess store(QStringLiteral(VITROLAN_DEMO_STORE_BINARY));
    ASSERT_FALSE(store.base().isEmpty()) << "demo store did not start";
    QTemporaryDir dir;
    // A name of the longest length a folder allows: the file itself can be
    // opened for writing, but no temporary file beside it can be named, so
    // only a writer that overwrites in place would get through. (Folder
    // permissions would not stop a test run as root.)
    const QString existing = dir.filePath(QString(251, QLatin1Char('a')) + QStringLiteral(".png"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the old picture");
    }
    const RenderRun run =
        runRender(store.base(), {kDemoApp, existing, QStringLiteral("de"), QStringLiteral("-"), QStringLiteral("duo")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.output.startsWith(QStringLiteral("Fehler: "))) << run.output.toStdString();
    EXPECT_EQ(contentsOf(existing), QByteArray("the old picture"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "no temporary file left behind";
}

// A FIFO and a character device at the output path are written into, not
// replaced by a regular file (as root, "--render … /dev/null" used to turn
// /dev/null into a PNG file).
TEST(RenderTool, SpecialFilesAtTheOutputPathAreWrittenIntoNotReplaced)
{
    DemoStoreProcess store(QStringLiteral(VITROLAN_DEMO_STORE_BINARY));
    ASSERT_FALSE(store.base().isEmpty()) << "demo store did not start";
    QTemporaryDir dir;
    const QStringList rest{QStringLiteral("de"), QStringLiteral("-"), QStringLiteral("duo")};

    const QString fifo = dir.filePath(QStringLiteral("bild.fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    FifoReader reader(fifo);
    const RenderRun intoFifo = runRender(store.base(), QStringList{kDemoApp, fifo} + rest);
    const QByteArray png = reader.stop();
    EXPECT_EQ(intoFifo.exitCode, 0) << intoFifo.output.toStdString();
    EXPECT_TRUE(isKind(fifo, S_IFIFO)) << "the FIFO was replaced";
    const QImage picture = QImage::fromData(png, "PNG");
    ASSERT_FALSE(picture.isNull()) << "the reader got " << png.size() << " bytes";
    EXPECT_EQ(intoFifo.output, QStringLiteral("%1: %2×%3 px\n").arg(fifo).arg(picture.width()).arg(picture.height()));

    // The null device's numbers, in the test's own folder.
    const QString node = dir.filePath(QStringLiteral("null"));
    if (::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
        GTEST_SKIP() << "device nodes cannot be made here";
    const RenderRun intoDevice = runRender(store.base(), QStringList{kDemoApp, node} + rest);
    EXPECT_EQ(intoDevice.exitCode, 0) << intoDevice.output.toStdString();
    EXPECT_TRUE(isKind(node, S_IFCHR)) << "the device node was replaced";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System).size(), 2) << "no temporary file left behind";
}

// A folder at the output path can never take the picture: the run says so
// before it asks the store anything (here a store that is not there, whose
// failure would otherwise be the message).
TEST(RenderTool, AFolderAsOutputIsRefusedBeforeAnythingIsFetched)
{
    QTemporaryDir dir;
    const RenderRun run = runRender(QStringLiteral("http://127.0.0.1:1"), {kDemoApp, dir.path()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output,
              QStringLiteral("Fehler: Die Datei „%1“ konnte nicht geschrieben werden: Dort steht ein Ordner.\n").arg(dir.path()));
}

// A socket at the output path, an empty path and a path in a folder that is
// not there can never take the picture: each is refused with a message of
// its own before the store is asked anything. (A socket used to be taken for
// a FIFO without a reader: the page was fetched and drawn, then a minute
// passed.) The socket is left as it is.
//
// So is every path where the picture's temporary file cannot be made, with
// the system's reason: a folder that takes no files, a name too long for the
// file system, a link into a missing folder (which used to fail only after
// the whole render), a "folder" that is a file (which used to be called
// missing) and a loop of links (which used to be replaced by a regular file,
// the run reporting success). Nothing on disk changes.
TEST(RenderTool, PathsThatCanNeverTakeThePictureAreRefusedBeforeAnyRequest)
{
    FixtureServer store;
    ASSERT_TRUE(store.isListening());
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("bild.sock"));
    const int listening = listeningSocket(socket);
    ASSERT_GE(listening, 0);
    const QString missing = dir.filePath(QStringLiteral("fehlt"));
    const QString readOnly = dir.filePath(QStringLiteral("nur-lesen"));
    ASSERT_TRUE(QDir().mkdir(readOnly));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                    | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther));
    const QString longName = dir.filePath(QString(5000, QLatin1Char('a')) + QStringLiteral(".png"));
    // Relative: the target is named from the link's folder, not the working folder.
    const QString intoMissing = dir.filePath(QStringLiteral("verweis.png"));
    ASSERT_TRUE(QFile::link(QStringLiteral("fehlt-auch/seite.png"), intoMissing));
    const QString file = dir.filePath(QStringLiteral("datei"));
    {
        QFile text(file);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("kein Ordner");
    }
    const QString loop = dir.filePath(QStringLiteral("schleife-a.png"));
    ASSERT_TRUE(QFile::link(QStringLiteral("schleife-b.png"), loop));
    ASSERT_TRUE(QFile::link(QStringLiteral("schleife-a.png"), dir.filePath(QStringLiteral("schleife-b.png"))));
    const auto cannotWrite = [](const QString &path, const QString &reason) {
        return QStringLiteral("Fehler: Die Datei „%1“ konnte nicht geschrieben werden: %2\n").arg(path, reason);
    };

    struct Case {
        const char *name;
        QString path;
        QString output;
    };
    std::vector<Case> cases = {
        {"socket", socket, cannotWrite(socket, QStringLiteral("Dort steht ein Socket, der keine Daten annimmt."))},
        {"empty path", QString(), QStringLiteral("Fehler: Der Ausgabepfad ist leer.\n")},
        {"missing folder", missing + QStringLiteral("/seite.png"),
         cannotWrite(missing + QStringLiteral("/seite.png"), QStringLiteral("Den Ordner „%1“ gibt es nicht.").arg(missing))},
        {"name too long", longName, cannotWrite(longName, systemText(ENAMETOOLONG))},
        {"link into a missing folder", intoMissing,
         cannotWrite(intoMissing,
                     QStringLiteral("Den Ordner „%1“ gibt es nicht.").arg(dir.filePath(QStringLiteral("fehlt-auch"))))},
        {"folder that is a file", file + QStringLiteral("/seite.png"),
         cannotWrite(file + QStringLiteral("/seite.png"), systemText(ENOTDIR))},
        {"loop of links", loop, cannotWrite(loop, systemText(ELOOP))},
    };
    // Folder permissions bind root only without its power to override them.
    const bool readOnlyHolds = !writableWithoutOverride(readOnly);
    if (readOnlyHolds) {
        const QString inReadOnly = readOnly + QStringLiteral("/seite.png");
        cases.push_back({"read-only folder", inReadOnly, cannotWrite(inReadOnly, systemText(EACCES))});
    }
    const QStringList before = snapshot(dir.path());
    for (const Case &c : cases) {
        const RenderRun run = runRender(store.baseUrl().toString(), {kDemoApp, c.path}, {}, withoutPermissionOverride);
        EXPECT_EQ(run.exitCode, 1) << c.name;
        EXPECT_EQ(run.output, c.output) << c.name;
    }
    EXPECT_EQ(store.requestCount(), 0);
    EXPECT_EQ(snapshot(dir.path()), before);
    EXPECT_TRUE(isKind(socket, S_IFSOCK));
    EXPECT_FALSE(QFileInfo::exists(missing));
    ::close(listening);
    if (!readOnlyHolds)
        GTEST_SKIP() << "a folder without write permission still takes files here; its case did not run";
}

// A FIFO nobody reads fails with a message once the deadline has passed,
// instead of waiting for ever, and stays a FIFO; a regular file is still
// replaced whole.
TEST(RenderTool, AFifoWithoutReaderFailsAfterTheDeadline)
{
    using namespace std::chrono_literals;
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("bild.fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const auto start = std::chrono::steady_clock::now();
    const std::optional<QString> error = OutputFile::write(fifo, QByteArray(1000, 'x'), 300ms);
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: Niemand liest die Daten.").arg(fifo));
    EXPECT_GE(took, 300ms);
    EXPECT_LT(took, 5s);
    EXPECT_TRUE(isKind(fifo, S_IFIFO));

    // A reader that never takes anything: once the pipe is full, the write
    // ends at the deadline too.
    const int stalled = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(stalled, 0);
    const std::optional<QString> stuck = OutputFile::write(fifo, QByteArray(4 * 1024 * 1024, 'x'), 300ms);
    ::close(stalled);
    ASSERT_TRUE(stuck);
    EXPECT_EQ(*stuck, QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: Die Daten wurden nicht rechtzeitig "
                                     "abgenommen.")
                          .arg(fifo));

    const QString file = dir.filePath(QStringLiteral("bild.png"));
    EXPECT_FALSE(OutputFile::write(file, "new", 300ms));
    EXPECT_EQ(contentsOf(file), QByteArray("new"));
    EXPECT_TRUE(isKind(file, S_IFREG));
}

// A link (here a chain of two, with relative targets) leads the picture to
// the file it names; the links stay links, and no temporary file is left in
// either folder.
TEST(RenderTool, LinksAtTheOutputPathLeadThePictureToTheirFile)
{
    using namespace std::chrono_literals;
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("bilder")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("verweise")));
    const QString picture = dir.filePath(QStringLiteral("bilder/seite.png"));
    {
        QFile old(picture);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    const QString inner = dir.filePath(QStringLiteral("verweise/seite.png"));
    const QString outer = dir.filePath(QStringLiteral("kette.png"));
    ASSERT_TRUE(QFile::link(QStringLiteral("../bilder/seite.png"), inner));
    ASSERT_TRUE(QFile::link(QStringLiteral("verweise/seite.png"), outer));

    EXPECT_FALSE(OutputFile::write(outer, "new", 300ms));
    EXPECT_EQ(contentsOf(picture), QByteArray("new"));
    EXPECT_TRUE(isKind(picture, S_IFREG));
    EXPECT_TRUE(isKind(inner, S_IFLNK));
    EXPECT_TRUE(isKind(outer, S_IFLNK));
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("bilder"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("seite.png")});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{QStringLiteral("kette.png")});
}

// Offline, with image addresses on https whose host name does not resolve:
// every image counts as not loaded as soon as the lookup fails, and the
// render ends in seconds instead of waiting the whole 60 s deadline.
TEST(RenderTool, UnresolvableHttpsImagesEndOnTheFailedLookup)
{
    QTemporaryDir dir;
    DemoStoreProcess store(QStringLiteral(VITROLAN_DEMO_STORE_BINARY),
                           {QStringLiteral("--data"), dataWithImageBase(dir, QStringLiteral("https://bilder.invalid"))});
    ASSERT_FALSE(store.base().isEmpty()) << "demo store did not start";
    const QString out = dir.filePath(QStringLiteral("seite.png"));
    const auto start = std::chrono::steady_clock::now();
    // The catalog's first model, whose page asks for the most pictures.
    const RenderRun run = runRender(store.base(), {kDemoApp, out});
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_FALSE(QImage(out).isNull());
    EXPECT_LT(took, std::chrono::seconds(20)) << "the render waited for its images' deadline";
}
