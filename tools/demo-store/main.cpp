// vitrolan-demo-store: serves the demo catalog of the data folder on a loopback port.
//
//   vitrolan-demo-store [--port N] [--data DIR] [--verbose]
//
// Prints "listening on http://127.0.0.1:<port>" on standard output once it accepts requests,
// and ends cleanly on SIGTERM or SIGINT.

#include "DemoData.h"
#include "DemoRouter.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    // Only write() is safe inside a signal handler; the event loop reads the byte and quits.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

bool watchTerminationSignals(QCoreApplication &app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return false;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app] { app.quit(); });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGTERM, &action, nullptr) == 0 && ::sigaction(SIGINT, &action, nullptr) == 0;
}

void printLine(FILE *stream, const QString &text)
{
    std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

int main(int argc, char *argv[])
{
    // The store draws its images offscreen and never opens a window, also where a display exists.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vitrolan-demo-store"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Serves the Vitrolan demo catalog on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on (0: any free port)."),
                                        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("Folder of the demo data."), QStringLiteral("DIR"),
                                        QStringLiteral(VITROLAN_DEMO_DATA));
    const QCommandLineOption verboseOption(QStringLiteral("verbose"), QStringLiteral("Print every request on stderr."));
    parser.addOptions({portOption, dataOption, verboseOption});
    if (!parser.parse(app.arguments()) || !parser.positionalArguments().isEmpty()) {
        printLine(stderr, parser.errorText().isEmpty() ? QStringLiteral("unexpected argument") : parser.errorText());
        printLine(stderr, parser.helpText());
        return 2;
    }
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port > 65535) {
        printLine(stderr, QStringLiteral("--port needs a number from 0 to 65535"));
        return 2;
    }

    QString error;
    const auto data = DemoData::load(parser.value(dataOption), &error);
    if (!data) {
        printLine(stderr, QStringLiteral("demo store: ") + error);
        return 1;
    }
    if (!watchTerminationSignals(app)) {
        printLine(stderr, QStringLiteral("demo store: cannot watch SIGTERM"));
        return 1;
    }

    QHttpServer server;
    std::unique_ptr<DemoRouter> router;
    const bool verbose = parser.isSet(verboseOption);
    // Every request goes through one router; QHttpServer's own routing is not used, so the
    // router sees the raw path and can refuse malformed identifiers with 400.
    server.setMissingHandler([&router, verbose](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        const bool isGet = request.method() == QHttpServerRequest::Method::Get;
        const DemoReply reply = router->handle(isGet, request.url(), request.value("Range"));
        if (verbose) {
            printLine(stderr, QString::number(reply.status) + QLatin1Char(' ')
                                  + request.url().toString(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::FullyEncoded));
        }
        if (reply.headers.isEmpty()) {
            responder.write(reply.body, reply.contentType, QHttpServerResponder::StatusCode(reply.status));
            return;
        }
        // The responder's list of headers is fixed at compile time: written one by one.
        responder.writeStatusLine(QHttpServerResponder::StatusCode(reply.status));
        responder.writeHeader("Content-Type", reply.contentType);
        responder.writeHeader("Content-Length", QByteArray::number(reply.body.size()));
        for (const auto &[name, value] : reply.headers)
            responder.writeHeader(name, value);
        responder.writeBody(reply.body);
    });
    const quint16 boundPort = server.listen(QHostAddress::LocalHost, quint16(port));
    if (boundPort == 0) {
        printLine(stderr, QStringLiteral("demo store: cannot listen on 127.0.0.1:") + QString::number(port));
        return 1;
    }
    const QString base = QStringLiteral("http://127.0.0.1:") + QString::number(boundPort);
    router = std::make_unique<DemoRouter>(*data, base);
    printLine(stdout, QStringLiteral("listening on ") + base);
    return app.exec();
}
