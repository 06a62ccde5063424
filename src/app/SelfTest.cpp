#include "app/SelfTest.h"

#include <QEventLoop>
#include <QSemaphore>
#include <QThread>
#include <cstdio>
#include <exception>
#include <memory>

namespace SelfTest {

namespace {

// Releases the semaphore when the worker's body is left, however it is left.
class ReleaseOnExit {
public:
    explicit ReleaseOnExit(QSemaphore &semaphore) : m_semaphore(semaphore) {}
    ~ReleaseOnExit() { m_semaphore.release(); }
    ReleaseOnExit(const ReleaseOnExit &) = delete;
    ReleaseOnExit &operator=(const ReleaseOnExit &) = delete;

private:
    QSemaphore &m_semaphore;
};

QString describe(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
    }
    return QStringLiteral("Der Selbsttest wurde unerwartet abgebrochen.");
}

// Awaits the work and turns an exception into the report's error line; then
// lets the worker's event loop end.
QCoro::Task<> guarded(std::function<QCoro::Task<>()> work, SelfTestReport::Print print, bool &finished, QEventLoop &loop)
{
    // Ends the loop however this coroutine ends, even if printing throws.
    struct Finish {
        bool &finished;
        QEventLoop &loop;
        ~Finish()
        {
            finished = true;
            loop.quit();
        }
    } finish{finished, loop};

    std::exception_ptr failure;
    try {
        co_await work();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        print(SelfTestReport::errorLine(describe(failure)));
}

void printToStandardOutput(const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    // Each line as it is made, so a slow store shows how far the report got.
    std::fflush(stdout);
}

} // namespace

void runBlocking(const std::function<QCoro::Task<>()> &work, const SelfTestReport::Print &print)
{
    QSemaphore done(0);
    std::unique_ptr<QThread> worker(QThread::create([&] {
        // Declared first, so the release is the very last step of the body.
        ReleaseOnExit release(done);
        try {
            QEventLoop loop;
            bool finished = false;
            auto task = guarded(work, print, finished, loop);
            // The work may finish before the loop runs (no request made, or
            // an early failure); quit() would then be lost.
            while (!finished)
                loop.exec();
        } catch (...) {
            // Only the coroutine's set-up can land here; its body's failures
            // are caught inside. Nothing may leave a thread's body.
            try {
                print(SelfTestReport::errorLine(describe(std::current_exception())));
            } catch (...) {
            }
        }
    }));
    worker->start();
    done.acquire();
    // The thread ends right after its release; it must be finished before
    // its object goes away.
    worker->wait();
}

void run(const QStringList &arguments, const SelfTestReport::Print &print)
{
    const SelfTestReport::Options options = SelfTestReport::Options::fromArguments(arguments);
    runBlocking([options, print] { return SelfTestReport::write(options, print); }, print);
}

void run(const QStringList &arguments)
{
    run(arguments, printToStandardOutput);
}

} // namespace SelfTest
