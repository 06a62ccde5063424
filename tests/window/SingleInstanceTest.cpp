#include "window/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

TEST(SingleInstance, TakesOneBoundedLine)
{
    bool tooLong = false;
    EXPECT_EQ(SingleInstance::takeLine("vitrolan://danke\nrest", &tooLong), QByteArray("vitrolan://danke"));
    EXPECT_EQ(SingleInstance::takeLine("vitrolan://danke\r\n", &tooLong), QByteArray("vitrolan://danke"));
    EXPECT_EQ(SingleInstance::takeLine("\n", &tooLong), QByteArray());
    EXPECT_FALSE(SingleInstance::takeLine("vitrolan://da", &tooLong));
    EXPECT_FALSE(tooLong) << "waits for the rest";
    EXPECT_EQ(SingleInstance::takeLine(QByteArray(2048, 'x') + '\n', &tooLong), QByteArray(2048, 'x'));
    EXPECT_FALSE(SingleInstance::takeLine(QByteArray(2049, 'x'), &tooLong));
    EXPECT_TRUE(tooLong);
    EXPECT_FALSE(SingleInstance::takeLine(QByteArray(2049, 'x') + '\n', &tooLong));
    EXPECT_TRUE(tooLong);
}

TEST(SingleInstance, NamesFollowTheSettingsFileInAPrivateFolder)
{
    const QString a = SingleInstance::socketPath(QStringLiteral("/tmp/one/Vitrolan.ini"));
    const QString b = SingleInstance::socketPath(QStringLiteral("/tmp/two/Vitrolan.ini"));
    ASSERT_FALSE(a.isEmpty());
    EXPECT_NE(a, b);
    EXPECT_EQ(a, SingleInstance::socketPath(QStringLiteral("/tmp/one/Vitrolan.ini")));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(a).absolutePath()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 077, 0u) << "only the user may enter the folder";
}

TEST(SingleInstance, FallsBackToAPrivateTemporaryFolder)
{
    // A runtime folder that others may enter is not used.
    QTemporaryDir open;
    ASSERT_TRUE(open.isValid());
    QFile::setPermissions(open.path(), QFileDevice::Permissions(0x7777));
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(open.path()));
    const QString folder = SingleInstance::privateFolder();
    qputenv("XDG_RUNTIME_DIR", saved);
    EXPECT_NE(folder, open.path());
    EXPECT_TRUE(folder.startsWith(QDir::tempPath())) << folder.toStdString();
}

TEST(SingleInstance, SecondStartHandsItsAddressOver)
{
    QTemporaryDir settings;
    const QString path = SingleInstance::socketPath(settings.filePath(QStringLiteral("Vitrolan.ini")));
    SingleInstance first(path);
    ASSERT_TRUE(first.listen());
    QSignalSpy received(&first, &SingleInstance::received);

    SingleInstance second(path);
    EXPECT_FALSE(second.listen()) << "the first one answers";

    // The forwarding client blocks, so it runs on a thread of its own while
    // this thread's loop serves the first instance.
    std::atomic<bool> sent = false;
    std::thread client([&] { sent = SingleInstance::forward(path, QStringLiteral("vitrolan://danke")); });
    ASSERT_TRUE(received.wait(5000));
    client.join();
    EXPECT_TRUE(sent);
    EXPECT_EQ(received.takeFirst().at(0).toString(), QStringLiteral("vitrolan://danke"));
}

// A peer that sends more than one line (too long for one, or a second one
// after it, at once or a moment later, as an older sender did with an
// address that held a line break) is cut off unheard: the first line alone
// would be taken for the whole (here a thanks).
TEST(SingleInstance, OverlongLinesAreDropped)
{
    using namespace std::chrono_literals;
    const struct {
        const char *name;
        QList<QByteArray> writes; // a moment apart
    } cases[] = {
        {"overlong", {QByteArray(5000, 'x') + "\nvitrolan://danke\n"}},
        {"two lines", {"vitrolan://danke\nfoo\n"}},
        {"a line without its end after the line", {"vitrolan://danke\nfoo"}},
        {"the second line a moment later", {"vitrolan://danke\n", "foo\n"}},
    };
    for (const auto &c : cases) {
        QTemporaryDir settings;
        const QString path = SingleInstance::socketPath(settings.filePath(QStringLiteral("Vitrolan.ini")));
        SingleInstance first(path);
        ASSERT_TRUE(first.listen()) << c.name;
        QSignalSpy received(&first, &SingleInstance::received);

        std::thread client([&] {
            QLocalSocket socket;
            socket.connectToServer(path);
            if (!socket.waitForConnected(2000))
                return;
            for (const QByteArray &bytes : c.writes) {
                socket.write(bytes);
                socket.waitForBytesWritten(2000);
                std::this_thread::sleep_for(100ms);
            }
            if (socket.state() == QLocalSocket::ConnectedState)
                socket.disconnectFromServer();
            if (socket.state() != QLocalSocket::UnconnectedState)
                socket.waitForDisconnected(2000);
        });
        // The server cuts the peer off; then a proper line still gets through.
        std::thread good([&] {
            client.join();
            SingleInstance::forward(path, QStringLiteral("vitrolan:danke"));
        });
        ASSERT_TRUE(received.wait(5000)) << c.name;
        good.join();
        ASSERT_EQ(received.size(), 1) << c.name;
        EXPECT_EQ(received.at(0).at(0).toString(), QStringLiteral("vitrolan:danke")) << c.name;
    }
}

// The sending side used to cut a long line to what the receiver reads, so
// "vitrolan://danke/" with 3,000 more characters arrived as a thanks; an
// address with a line break in it arrived as its first line. A line over the
// limit or holding a CR or LF is not sent, not even in part (an empty line
// goes instead); one at the limit arrives whole.
TEST(SingleInstance, AnOverlongLineIsNeverHandedOverInPart)
{
    QTemporaryDir settings;
    const QString path = SingleInstance::socketPath(settings.filePath(QStringLiteral("Vitrolan.ini")));
    SingleInstance first(path);
    ASSERT_TRUE(first.listen());
    QSignalSpy received(&first, &SingleInstance::received);

    const QStringList unsent = {
        QStringLiteral("vitrolan://danke/") + QString(3000, QLatin1Char('x')),
        QStringLiteral("vitrolan://danke\nfoo"),
        QStringLiteral("vitrolan://danke\rfoo"),
        QStringLiteral("vitrolan://danke\r"),
        QStringLiteral("vitrolan://danke\n"),
    };
    QString longest = QStringLiteral("vitrolan://danke/");
    longest += QString(2048 - longest.size(), QLatin1Char('x'));
    std::atomic<bool> sent = true;
    // One after the other: each hand-over ends once the line was taken.
    std::thread client([&] {
        for (const QString &line : unsent)
            sent = SingleInstance::forward(path, line) && sent;
        sent = SingleInstance::forward(path, longest) && sent;
    });
    while (received.size() < unsent.size() + 1 && received.wait(5000)) {
    }
    client.join();
    EXPECT_TRUE(sent);
    ASSERT_EQ(received.size(), unsent.size() + 1);
    for (qsizetype i = 0; i < unsent.size(); ++i)
        EXPECT_EQ(received.at(i).at(0).toString(), QString()) << unsent.at(i).left(20).toStdString();
    EXPECT_EQ(received.at(unsent.size()).at(0).toString(), longest);
}

TEST(SingleInstance, StaleSocketIsReplaced)
{
    QTemporaryDir settings;
    const QString path = SingleInstance::socketPath(settings.filePath(QStringLiteral("Vitrolan.ini")));
    {
        // A file left where the socket goes, as by a crashed run.
        QFile stale(path);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    SingleInstance instance(path);
    EXPECT_TRUE(instance.listen());
    QLocalSocket probe;
    probe.connectToServer(path);
    EXPECT_TRUE(probe.waitForConnected(2000));
}

namespace {

int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size());
}

// Lowers the process's descriptor limit for one test and restores it.
class DescriptorLimit {
public:
    explicit DescriptorLimit(rlim_t soft)
    {
        ::getrlimit(RLIMIT_NOFILE, &m_saved);
        rlimit lowered = m_saved;
        lowered.rlim_cur = std::min(soft, m_saved.rlim_max);
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~DescriptorLimit() { ::setrlimit(RLIMIT_NOFILE, &m_saved); }

private:
    rlimit m_saved{};
};

// A client that connects and then says nothing; its descriptor stays open.
int idleClient(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::memcpy(address.sun_path, native.constData(), std::min<size_t>(size_t(native.size()), sizeof address.sun_path - 1));
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool handedOver(SingleInstance &first, const QString &path)
{
    QSignalSpy received(&first, &SingleInstance::received);
    std::atomic<bool> sent = false;
    std::thread client([&] { sent = SingleInstance::forward(path, QStringLiteral("vitrolan:danke")); });
    const bool arrived = received.wait(8000);
    client.join();
    return arrived && sent && received.first().at(0).toString() == QStringLiteral("vitrolan:danke");
}

} // namespace

// A hundred idle connections under a limit of about 150 descriptors: were
// they all kept open, the server's own share would run out, Qt would close
// the socket on the failed accept and the next start would find no window.
// Only the newest kMaxPeers stay open, so the server keeps its socket.
TEST(SingleInstance, ManyIdleConnectionsLeaveTheSocketListening)
{
    QTemporaryDir settings;
    const QString path = SingleInstance::socketPath(settings.filePath(QStringLiteral("Vitrolan.ini")));
    SingleInstance first(path);
    ASSERT_TRUE(first.listen());

    const DescriptorLimit limit(rlim_t(openDescriptors() + 150));
    std::vector<int> clients;
    for (int i = 0; i < 100; ++i) {
        const int fd = idleClient(path);
        if (fd >= 0)
            clients.push_back(fd);
        QCoreApplication::processEvents();
    }
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_GE(clients.size(), 90u) << "the clients themselves ran out of descriptors";
    EXPECT_TRUE(QFileInfo::exists(path)) << "the socket file is gone";
    EXPECT_TRUE(handedOver(first, path)) << "a new start found no window";
    for (const int fd : clients)
        ::close(fd);
}

// The socket is lost under a running instance (here its file is deleted, as
// a cleaner of the temporary folder would): a second start must not take
// over, and the first makes its socket again, so the hand-over still works.
TEST(SingleInstance, ALostSocketIsMadeAgainAndASecondStartWaitsForIt)
{
    QTemporaryDir settings;
    const QString path = SingleInstance::socketPath(settings.filePath(QStringLiteral("Vitrolan.ini")));
    SingleInstance first(path);
    ASSERT_TRUE(first.listen());
    ASSERT_TRUE(QFile::remove(path));

    SingleInstance second(path);
    EXPECT_FALSE(second.listen()) << "the first instance still lives";
    EXPECT_TRUE(handedOver(first, path));
}
