#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QUrl>
#include <chrono>
#include <functional>
#include <optional>
#include <utility>

class QTcpSocket;

// A loopback HTTP/1.1 server for tests, listening on 127.0.0.1 at a free port.
//
// It records every request exactly as it arrived (method, path, the raw query
// text with its items in order, headers) and answers from a handler or from a
// table of paths; anything unmatched gets 404. An answer may be delayed, or
// held until the test releases it, so tests can decide in which order
// concurrent requests finish. Runs on the thread that created it; tests spin
// that thread's event loop (a nested QEventLoop, QCoro::waitFor, ...).
class FixtureServer : public QObject {
    Q_OBJECT
public:
    using Headers = QList<std::pair<QByteArray, QByteArray>>;

    struct Request {
        QByteArray method;
        QByteArray target;   // as on the request line: path and query, still encoded
        QString path;        // decoded path without the query
        QByteArray rawQuery; // encoded text after "?", empty without one
        Headers headers;     // in the order received
        QByteArray body;

        // First header of that name (case-insensitive); empty when missing.
        QByteArray header(const QByteArray &name) const;
        bool hasHeader(const QByteArray &name) const;
        // Query items in order, percent-decoded (a "+" stays a "+").
        QList<std::pair<QString, QString>> queryItems() const;
        // Decoded value of the first item with that name.
        std::optional<QString> queryValue(const QString &name) const;
    };

    struct Reply {
        int status = 200;
        QByteArray body;
        Headers headers; // sent in addition to Content-Length and Connection
        std::chrono::milliseconds delay{0};
        bool hold = false; // kept back until release...() is called
        // Above zero: status line and headers at once, then the body one
        // byte at a time, this far apart (a server that drips its answer).
        std::chrono::milliseconds drip{0};

        static Reply json(const QByteArray &body, int status = 200);
    };

    // Returns the answer for a request, or nothing to fall back on the table.
    using Handler = std::function<std::optional<Reply>(const Request &)>;

    explicit FixtureServer(QObject *parent = nullptr);
    ~FixtureServer() override;

    bool isListening() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }
    // "http://127.0.0.1:<port>"
    QUrl baseUrl() const;

    void setHandler(Handler handler);
    // Answer for an exact (decoded) path, whatever the query.
    void setRoute(const QString &path, Reply reply);
    void clearRoutes();

    QList<Request> requests() const { return m_requests; }
    qsizetype requestCount() const { return m_requests.size(); }
    void clearRequests() { m_requests.clear(); }
    // Spins the event loop until `count` requests have arrived; false when they never do.
    bool waitForRequests(qsizetype count);

    // Held answers, oldest first.
    qsizetype heldCount() const { return m_held.size(); }
    // Sends the oldest held answer; false when none is held.
    bool releaseNext();
    // Sends the held answer of request number `requestIndex` (index into
    // requests()); false when that request's answer is not held.
    bool release(qsizetype requestIndex);
    void releaseAll();

Q_SIGNALS:
    void requestReceived(qsizetype index);

private:
    struct Held {
        QPointer<QTcpSocket> socket;
        qsizetype requestIndex;
        Reply reply;
    };

    void accept();
    void readFrom(QTcpSocket *socket);
    void answer(QTcpSocket *socket, qsizetype requestIndex, const Reply &reply);
    static void write(QTcpSocket *socket, const Reply &reply);
    Reply replyFor(const Request &request) const;

    QTcpServer m_server;
    Handler m_handler;
    QList<std::pair<QString, Reply>> m_routes;
    QList<Request> m_requests;
    QList<Held> m_held;
    QHash<QTcpSocket *, QByteArray> m_buffers; // bytes not yet parsed, per connection
};
