#include "window/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <atomic>
#include <thread>
#include <sys/stat.h>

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

TEST(SingleInstance, OverlongLinesAreDropped)
{
    QTemporaryDir settings;
    const QString path = SingleInstance::socketPath(settings.filePath(QStringLiteral("Vitrolan.ini")));
    SingleInstance first(path);
    ASSERT_TRUE(first.listen());
    QSignalSpy received(&first, &SingleInstance::received);

    std::thread client([&] {
        QLocalSocket socket;
        socket.connectToServer(path);
        if (socket.waitForConnected(2000)) {
            socket.write(QByteArray(5000, 'x') + "\nvitrolan://danke\n");
            socket.waitForBytesWritten(2000);
            socket.waitForDisconnected(2000);
        }
    });
    // The server cuts the peer off; then a proper line still gets through.
    std::thread good([&] {
        client.join();
        SingleInstance::forward(path, QStringLiteral("vitrolan:danke"));
    });
    ASSERT_TRUE(received.wait(5000));
    good.join();
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received.at(0).at(0).toString(), QStringLiteral("vitrolan:danke"));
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
