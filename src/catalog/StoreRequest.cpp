#include "catalog/StoreRequest.h"

#include "catalog/ReplyDeadline.h"
#include "catalog/StoreConfig.h"

#include <QCoreApplication>
#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScopedPointer>
#include <QThreadStorage>
#include <limits>

namespace StoreRequest {

namespace {

// One manager per thread, never destroyed while the thread runs: a manager
// that goes away under an awaited reply takes the coroutine with it. The
// self-test drives the client from a worker thread with its own event loop;
// QThreadStorage deletes that thread's manager when the thread ends and the
// main thread's one with the application.
QNetworkAccessManager *threadManager()
{
    static QThreadStorage<QNetworkAccessManager *> managers;
    if (!managers.hasLocalData()) {
        auto *manager = new QNetworkAccessManager;
        manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        managers.setLocalData(manager);
    }
    return managers.localData();
}

bool allOf(const QString &text, bool (*accept)(char16_t))
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (!accept(c.unicode()))
            return false;
    }
    return true;
}

TransportError aborted()
{
    return TransportError{int(QNetworkReply::OperationCanceledError),
                          QCoreApplication::translate("StoreRequest", "Die Anfrage wurde abgebrochen.")};
}

} // namespace

QByteArray userAgent()
{
    return QByteArrayLiteral("Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 "
                             "(KHTML, like Gecko) Version/19.0 Safari/605.1.15");
}

QString encodeQuery(const QueryItems &items)
{
    // "," and ":" stay readable: they are legal in a query and the store's
    // lists ("ipad,mac") are written with them. Everything that a query gives
    // a meaning to ("&", "=", "+", "#", "%", "[", "]", blanks) is encoded.
    static const QByteArray keep = QByteArrayLiteral(",:");
    QByteArray query;
    for (const auto &[name, value] : items) {
        if (!query.isEmpty())
            query += '&';
        query += QUrl::toPercentEncoding(name, keep) + '=' + QUrl::toPercentEncoding(value, keep);
    }
    return QString::fromLatin1(query);
}

QUrl address(const QUrl &base, const QString &path, const QueryItems &items)
{
    QUrl url;
    url.setScheme(base.scheme());
    url.setHost(base.host());
    url.setPort(base.port());
    url.setPath(path);
    if (!items.isEmpty())
        url.setQuery(encodeQuery(items), QUrl::StrictMode);
    return url;
}

QCoro::Task<Result<Response, TransportError>> get(QUrl address, RequestAbort abort)
{
    if (abort.isAborted())
        co_return aborted();
    QNetworkRequest request(address);
    request.setRawHeader(QByteArrayLiteral("User-Agent"), userAgent());
    request.setTransferTimeout(StoreConfig::transferTimeoutMs());

    QNetworkReply *reply = threadManager()->get(request);
    const QScopedPointer<QNetworkReply, QScopedPointerDeleteLater> replyOwner(reply);
    const ReplyDeadline deadline(reply, StoreConfig::requestDeadlineMs());
    abort.attach(reply);
    co_await reply;
    abort.detach(reply);

    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    // Qt flags 4xx/5xx answers as errors in the content (2xx codes), protocol
    // (3xx) and server (4xx) ranges; those are statuses for us. Errors below
    // 200 are the connection's own (refused, closed, TLS, time-out, redirect
    // loops), even when a status line had already arrived.
    const bool transportFailure = error != QNetworkReply::NoError && (!statusAttribute.isValid() || error < 200);
    if (transportFailure) {
        if (error == QNetworkReply::OperationCanceledError && abort.isAborted())
            co_return aborted();
        if (error == QNetworkReply::OperationCanceledError) {
            // Qt reports its own transfer time-out as a cancellation, and so
            // does our deadline; read as "cancelled" it would look as if the
            // user had stopped it. (A request aborted because its owner went
            // away has nobody left to read the text.)
            co_return TransportError{
                int(QNetworkReply::TimeoutError),
                QCoreApplication::translate("StoreRequest", "Der App Store hat nicht rechtzeitig geantwortet.")};
        }
        co_return TransportError{int(error), reply->errorString()};
    }
    co_return Response{reply->readAll(), statusAttribute.isValid() ? statusAttribute.toInt() : 0};
}

bool isStorefrontID(const QString &text)
{
    return allOf(text, [](char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); });
}

bool isNumericID(const QString &text)
{
    return allOf(text, [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

std::optional<QString> firstQueryValue(const QString &reference, const QString &name)
{
    const QUrl url(reference, QUrl::StrictMode);
    if (!url.isValid() || !url.hasQuery())
        return std::nullopt;
    const QString query = url.query(QUrl::FullyEncoded);
    for (const QString &item : query.split(QLatin1Char('&'))) {
        const qsizetype equals = item.indexOf(QLatin1Char('='));
        const QString itemName = QUrl::fromPercentEncoding(item.left(equals < 0 ? item.size() : equals).toLatin1());
        if (itemName != name)
            continue;
        if (equals < 0)
            return std::nullopt;
        return QUrl::fromPercentEncoding(item.mid(equals + 1).toLatin1());
    }
    return std::nullopt;
}

std::optional<qint64> parseWholeNumber(const QString &text)
{
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == QLatin1Char('-');
    if (!text.isEmpty() && (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+')))
        i = 1;
    if (i == text.size())
        return std::nullopt;
    // Accumulate towards the negative end, which is one larger in magnitude,
    // so that the smallest 64-bit number reads too.
    qint64 value = 0;
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c - u'0';
        if (value < (lowest + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        if (value == lowest)
            return std::nullopt;
        value = -value;
    }
    return value;
}

} // namespace StoreRequest
