#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The bundled demo store in a child process, on a free loopback port; ended
// with the object. Used by the tests and benchmarks that run the program
// against it.
class DemoStoreProcess
{
public:
    explicit DemoStoreProcess(const QString &binary, const QStringList &arguments = {})
    {
        m_process.start(binary, arguments);
        // It prints its address once it accepts requests.
        while (m_base.isEmpty() && m_process.waitForReadyRead(10000)) {
            const QString line = QString::fromUtf8(m_process.readAllStandardOutput()).trimmed();
            if (line.startsWith(QStringLiteral("listening on ")))
                m_base = line.mid(13);
        }
    }
    ~DemoStoreProcess()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    DemoStoreProcess(const DemoStoreProcess &) = delete;
    DemoStoreProcess &operator=(const DemoStoreProcess &) = delete;

    // Empty when the store did not start.
    QString base() const { return m_base; }

    // With "--verbose": the requests answered so far ("<status> <path and
    // query>", one a line). The store logs a request before it answers, so
    // the log of a finished run is in the pipe already; read until it stays
    // quiet.
    QString requestLog()
    {
        m_process.setReadChannel(QProcess::StandardError);
        while (m_process.waitForReadyRead(200))
            m_log += QString::fromUtf8(m_process.readAllStandardError());
        m_log += QString::fromUtf8(m_process.readAllStandardError());
        return m_log;
    }

private:
    QProcess m_process;
    QString m_base;
    QString m_log;
};
