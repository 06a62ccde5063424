#include "XcodeFixture.h"

#include "devices/AppleDeviceLibrary.h"
#include "devices/DeviceFile.h"

#include <QFile>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

const QString kName = QStringLiteral("iPhone Test");

DeviceModel testModel()
{
    DeviceModel model;
    model.id = QStringLiteral("test");
    model.simulatorName = kName;
    model.fallback = DeviceModel::Fallback{QSizeF(100, 200), 2, 7, EdgeInsetsF::uniform(5), 9, SensorHousing::none};
    return model;
}

// A device type whose capabilities.plist is left for the test to make.
QString capabilitiesPath(const XcodeFixture &fixture)
{
    fixture.addDeviceType(kName, QVariant(), QVariantMap{{"modelIdentifier", "iPhone17,2"}});
    return fixture.deviceTypeFolder(kName) + QStringLiteral("/capabilities.plist");
}

bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// The writing end of a FIFO that feeds up to `limit` bytes to whoever reads,
// then closes; it gives up when nobody opens the reading end. Counts what
// the reader took. SIGPIPE is blocked on its thread, so a reader that goes
// away ends the writing with EPIPE instead of the process.
class FifoFeeder {
public:
    FifoFeeder(const QString &path, qint64 limit) : m_thread([this, path, limit] { feed(path, limit); }) {}
    ~FifoFeeder()
    {
        m_stop = true;
        m_thread.join();
    }
    qint64 fed() const { return m_fed; }

private:
    void feed(const QString &path, qint64 limit)
    {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        int fd = -1;
        while (fd < 0 && !m_stop) {
            fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0)
                std::this_thread::sleep_for(5ms);
        }
        static const char zeros[64 * 1024] = {};
        while (fd >= 0 && !m_stop && m_fed < limit) {
            pollfd ready{fd, POLLOUT, 0};
            if (::poll(&ready, 1, 50) <= 0)
                continue;
            const ssize_t put = ::write(fd, zeros, sizeof zeros);
            if (put < 0 && errno != EAGAIN)
                break;
            if (put > 0)
                m_fed += put;
        }
        if (fd >= 0)
            ::close(fd);
    }

    std::atomic<bool> m_stop = false;
    std::atomic<qint64> m_fed = 0;
    std::thread m_thread;
};

// The library's answer for the model, or nothing when it did not come
// within a few seconds; `unblock` is called then so the read can end.
std::optional<AppleDevice> deviceWithin(const XcodeFixture &fixture, const std::function<void()> &unblock)
{
    AppleDeviceLibrary library(fixture.root());
    auto read = std::async(std::launch::async, [&library] { return library.device(testModel()); });
    if (read.wait_for(5s) == std::future_status::ready)
        return read.get();
    unblock();
    read.wait();
    return std::nullopt;
}

} // namespace

// A FIFO as a property list: opening it for reading would wait for a writer
// for ever, so start-up would never end. It is no regular file: damaged data,
// the built-in geometry.
TEST(DeviceFile, AFifoIsNotWaitedFor)
{
    XcodeFixture fixture;
    const QString path = capabilitiesPath(fixture);
    ASSERT_TRUE(makeFifo(path));
    const std::optional<AppleDevice> device = deviceWithin(fixture, [&path] {
        // A writer that opens and closes at once lets a waiting open go on.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
    });
    ASSERT_TRUE(device) << "reading the device data waited on the FIFO";
    EXPECT_EQ(device->source, AppleDevice::Source::builtIn);
    EXPECT_EQ(device->pixels, QSizeF(100, 200));
}

// An endless source reports the size 0, so a check of the size alone lets it
// through and the reader takes everything. Here the source stops after 64 MB,
// four times the bound, so the old way ends too; nothing of it may be read.
TEST(DeviceFile, AnEndlessSourceIsNotRead)
{
    XcodeFixture fixture;
    const QString path = capabilitiesPath(fixture);
    ASSERT_TRUE(makeFifo(path));
    constexpr qint64 fed = 64 * 1024 * 1024;
    std::optional<AppleDevice> device;
    qint64 taken = 0;
    {
        FifoFeeder feeder(path, fed);
        device = deviceWithin(fixture, [] {});
        taken = feeder.fed();
    }
    ASSERT_TRUE(device);
    EXPECT_EQ(device->source, AppleDevice::Source::builtIn);
    EXPECT_LE(taken, 1024 * 1024) << "the reader took " << taken << " bytes";

    // A link to a device that never ends (/dev/zero's numbers), made in the
    // fixture's own folder where the system lets this user make device nodes.
    XcodeFixture second;
    const QString link = capabilitiesPath(second);
    const QString node = second.root() + QStringLiteral("/zero");
    if (::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0600, makedev(1, 5)) != 0)
        GTEST_SKIP() << "device nodes cannot be made here";
    ASSERT_TRUE(QFile::link(node, link));
    const std::optional<AppleDevice> fromZero = deviceWithin(second, [] {});
    ASSERT_TRUE(fromZero);
    EXPECT_EQ(fromZero->source, AppleDevice::Source::builtIn);
}

// What is read stays within the bound, also for regular files; a link to a
// regular file is followed.
TEST(DeviceFile, RegularFilesUpToTheBound)
{
    XcodeFixture fixture;
    const QString file = fixture.root() + QStringLiteral("/data");
    XcodeFixture::writeFile(file, QByteArray(100, 'x'));
    const QString link = fixture.root() + QStringLiteral("/link");
    ASSERT_TRUE(QFile::link(file, link));
    EXPECT_EQ(DeviceFile::read(file, 100), QByteArray(100, 'x'));
    EXPECT_EQ(DeviceFile::read(link, 100), QByteArray(100, 'x'));
    EXPECT_FALSE(DeviceFile::read(file, 99));
    EXPECT_FALSE(DeviceFile::read(fixture.root(), 100)) << "a folder";
    EXPECT_FALSE(DeviceFile::read(fixture.root() + QStringLiteral("/missing"), 100));
}
