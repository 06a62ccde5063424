#pragma once

#include "SpinUntil.h"

#include <QProcess>
#include <QString>
#include <QStringList>

// The bundled demo store in a child process, on a free loopback port; ended
// with the object. Used by the tests and benchmarks that run the program
// against it.
class DemoStoreProcess {
public:
    explicit DemoStoreProcess(const QString &binary, const QStringList &arguments = {})
    {
        m_process.start(binary, arguments);
        // It prints its address once it accepts requests.
        QString printed;
        while (m_base.isEmpty() && m_process.waitForReadyRead(int(hangLimit.count()))) {
            printed += QString::fromUtf8(m_process.readAllStandardOutput());
            if (printed.startsWith(QStringLiteral("listening on ")) && printed.contains(QLatin1Char('\n')))
                m_base = printed.mid(13).section(QLatin1Char('\n'), 0, 0).trimmed();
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
    // query>", one a line). The store writes a request's line before it
    // answers it, so the lines of every answer received so far are in the
    // pipe already: read what is there, without waiting for more.
    QString requestLog()
    {
        m_process.setReadChannel(QProcess::StandardError);
        while (m_process.waitForReadyRead(0))
            m_log += QString::fromUtf8(m_process.readAllStandardError());
        m_log += QString::fromUtf8(m_process.readAllStandardError());
        return m_log;
    }

private:
    QProcess m_process;
    QString m_base;
    QString m_log;
};
