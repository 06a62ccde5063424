/*
 * Parses HTTP requests from loopback sockets and writes back answers that a test has chosen. Bytes
 * collect per connection in m_buffers; readFrom() cuts complete requests out of them, asks
 * replyFor() for the answer, records the request and passes both to answer(), which writes at
 * once, later or on release. A connection counts as live while it has an entry in m_buffers.
 * Everything runs in slots on one thread, so nothing moves unless the event loop spins.
 */
#include "FixtureServer.h"

#include "SpinUntil.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

namespace {

// The fallback keeps the status line in three parts for a code not listed: 418 is sent as
// "HTTP/1.1 418 Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

} // namespace

QByteArray FixtureServer::Request::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool FixtureServer::Request::hasHeader(const QByteArray &name) const
{
    for (const auto &entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QList<std::pair<QString, QString>> FixtureServer::Request::queryItems() const
{
    QList<std::pair<QString, QString>> items;
    if (rawQuery.isEmpty())
        return items;
    // Splitting comes before decoding, so an encoded "%26" or "%3D" stays part of its name or
    // value. Only the first "=" separates: "a=b=c" gives "a" and "b=c", while a bare "a" gives an
    // empty value.
    for (const QByteArray &item : rawQuery.split('&')) {
        const qsizetype equals = item.indexOf('=');
        const QByteArray name = equals < 0 ? item : item.left(equals);
        const QByteArray value = equals < 0 ? QByteArray() : item.mid(equals + 1);
        items.append({QUrl::fromPercentEncoding(name), QUrl::fromPercentEncoding(value)});
    }
    return items;
}

// An item without a value gives an empty string, a missing item gives nullopt.
std::optional<QString> FixtureServer::Request::queryValue(const QString &name) const
{
    for (const auto &[key, value] : queryItems()) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

FixtureServer::Reply FixtureServer::Reply::json(const QByteArray &body, int status)
{
    Reply reply;
    reply.status = status;
    reply.body = body;
    reply.headers.append(std::pair<QByteArray, QByteArray>("Content-Type", "application/json; charset=utf-8"));
    return reply;
}

FixtureServer::FixtureServer(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &FixtureServer::accept);
    // Port 0 lets the system pick a free port, which port() and baseUrl() then report.
    m_server.listen(QHostAddress::LocalHost, 0);
}

// keys() returns a list of its own, so the disconnected slot may remove entries from m_buffers
// while the loop aborts the sockets.
FixtureServer::~FixtureServer()
{
    // Close connections first so no socket outlives the server with a held
    // answer pointing into it.
    for (QTcpSocket *socket : m_buffers.keys())
        socket->abort();
}

QUrl FixtureServer::baseUrl() const
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(port());
    return url;
}

void FixtureServer::setHandler(Handler handler)
{
    m_handler = std::move(handler);
}

// A second reply for a path replaces the first in place, so the table holds one entry per path.
void FixtureServer::setRoute(const QString &path, Reply reply)
{
    for (auto &route : m_routes) {
        if (route.first == path) {
            route.second = std::move(reply);
            return;
        }
    }
    m_routes.append({path, std::move(reply)});
}

void FixtureServer::clearRoutes()
{
    m_routes.clear();
}

bool FixtureServer::waitForRequests(qsizetype count)
{
    // The count runs from the last clearRequests(), not from the start of the server.
    return spinUntil([this, count] { return m_requests.size() >= count; });
}

bool FixtureServer::releaseNext()
{
    if (m_held.isEmpty())
        return false;
    Held held = m_held.takeFirst();
    // The pointer is null once the connection is gone. The answer is then dropped, but the result
    // is still true, so releaseAll() goes on to the answers behind it.
    if (held.socket)
        write(held.socket, held.reply);
    return true;
}

bool FixtureServer::release(qsizetype requestIndex)
{
    for (qsizetype i = 0; i < m_held.size(); ++i) {
        // The index is the one the request got on arrival; it is not the position in m_held, which
        // shifts as answers are released.
        if (m_held[i].requestIndex == requestIndex) {
            Held held = m_held.takeAt(i);
            if (held.socket)
                write(held.socket, held.reply);
            return true;
        }
    }
    return false;
}

void FixtureServer::releaseAll()
{
    while (releaseNext()) {
    }
}

void FixtureServer::accept()
{
    // One newConnection signal can stand for several waiting connections, so take them until none
    // is left.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        // The entry must exist before any data is read, as readFrom() ignores a socket without
        // one.
        m_buffers.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void FixtureServer::readFrom(QTcpSocket *socket)
{
    if (!m_buffers.contains(socket))
        return;
    m_buffers[socket] += socket->readAll();
    // Several requests may sit in one read; parse them all in order. The
    // buffer is looked up afresh each round: a slot of requestReceived may
    // spin the event loop and see the connection go.
    for (;;) {
        const auto it = m_buffers.find(socket);
        if (it == m_buffers.end())
            return;
        QByteArray &buffer = *it;
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        // Lines are split at "\n" alone; trimming each one removes the "\r" left over. value()
        // gives an empty array for a missing part, so a short request line leaves fields empty.
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        Request request;
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        qsizetype contentLength = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = line.left(colon).trimmed();
            const QByteArray value = line.mid(colon + 1).trimmed();
            request.headers.append({name, value});
            if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
                contentLength = value.toLongLong();
        }
        // With the blank line at 50 and a length of 10, 64 bytes are needed. Until they are there
        // the buffer stays untouched, and the next read parses the headers again from the start.
        if (buffer.size() < headerEnd + 4 + contentLength)
            return; // the body is still on its way
        request.body = buffer.mid(headerEnd + 4, contentLength);
        // Removes just this request, leaving the start of the next one for the following round.
        buffer.remove(0, headerEnd + 4 + contentLength);

        const qsizetype question = request.target.indexOf('?');
        // The query is cut off before decoding, so an encoded "%3F" stays in the path.
        request.path = QUrl::fromPercentEncoding(question < 0 ? request.target : request.target.left(question));
        request.rawQuery = question < 0 ? QByteArray() : request.target.mid(question + 1);

        // The handler runs before the request is recorded: requestCount() inside it equals the
        // index this request is about to get.
        const Reply reply = replyFor(request);
        m_requests.append(request);
        const qsizetype index = m_requests.size() - 1;
        answer(socket, index, reply);
        // Emitted last, so a slot finds the request recorded and a held answer already in m_held,
        // ready to be released.
        Q_EMIT requestReceived(index);
    }
}

FixtureServer::Reply FixtureServer::replyFor(const Request &request) const
{
    if (m_handler) {
        // An empty result from the handler means it passes on this request, and the table decides.
        if (std::optional<Reply> reply = m_handler(request))
            return *reply;
    }
    for (const auto &[path, reply] : m_routes) {
        if (path == request.path)
            return reply;
    }
    return Reply::json(QByteArrayLiteral("{\"errors\":[{\"status\":\"404\"}]}"), 404);
}

void FixtureServer::answer(QTcpSocket *socket, qsizetype requestIndex, const Reply &reply)
{
    // Holding wins over a delay: a released answer goes straight to write(), which still honours
    // drip.
    if (reply.hold) {
        m_held.append({QPointer<QTcpSocket>(socket), requestIndex, reply});
        return;
    }
    if (reply.delay.count() > 0) {
        // The connection may close during the delay, so the timer keeps a guarded pointer. With
        // this object as its context, the timer does not fire after the server is destroyed.
        QPointer<QTcpSocket> target(socket);
        QTimer::singleShot(reply.delay, this, [target, reply] {
            if (target)
                write(target, reply);
        });
        return;
    }
    write(socket, reply);
}

void FixtureServer::write(QTcpSocket *socket, const Reply &reply)
{
    // A 204 answer has no body by definition.
    const QByteArray body = reply.status == 204 ? QByteArray() : reply.body;
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    for (const auto &[name, value] : reply.headers)
        out += name + ": " + value + "\r\n";
    // Taken from the body chosen above, so a 204 answer announces 0 even if the reply was given a
    // body.
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    out += "Connection: keep-alive\r\n\r\n";
    if (reply.drip > std::chrono::milliseconds(0) && !body.isEmpty()) {
        socket->write(out);
        // The timer belongs to the socket and goes with the connection.
        auto *timer = new QTimer(socket);
        // The lambda owns the unsent rest and shortens it on each tick. The first byte waits one
        // interval too: three bytes at 10 ms take about 30 ms. An empty body never gets here, so
        // there is always a byte to send.
        QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, rest = body]() mutable {
            socket->write(rest.left(1));
            rest.remove(0, 1);
            if (rest.isEmpty())
                timer->deleteLater();
        });
        timer->start(reply.drip);
        return;
    }
    out += body;
    socket->write(out);
}
