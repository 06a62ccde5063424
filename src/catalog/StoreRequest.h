#pragma once

#include "catalog/RequestAbort.h"
#include "catalog/StoreError.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>
#include <utility>

class QObject;

// The store client's plumbing: the one GET every request goes through, the
// building of request addresses, and the small readers of answered links.
namespace StoreRequest {

// A completed answer: the body and the HTTP status (0 when the answer did not
// come over HTTP). 4xx and 5xx are answers too, not transport failures.
struct Response {
    QByteArray body;
    int status = 0;
};

// Query items in the order they are sent.
using QueryItems = QList<std::pair<QString, QString>>;

// The identification the store's web services expect from a desktop browser.
QByteArray userAgent();

// name=value pairs joined by "&", each name and value percent-encoded on its
// own. Built by hand: QUrlQuery leaves "+", "[" and "]" alone, and a search
// for "C++" would then reach a form-decoding server as "C  ".
QString encodeQuery(const QueryItems &items);

// The base (scheme, host, port) with the path and the encoded query.
QUrl address(const QUrl &base, const QString &path, const QueryItems &items = {});

// GET with our User-Agent and no other header of our own, redirects followed,
// the configured inactivity time-out and overall deadline (both fail with the
// time-out text). Runs on the calling thread's own network manager, which
// lives as long as the thread.
//
// `abort` stops it early (an aborted request answers with
// QNetworkReply::OperationCanceledError, see RequestAbort); an abort tied to
// an owner fires when the owner is destroyed, so the waiting coroutines
// resume, see their owner gone and end (their frames freed) instead of
// waiting for an answer that may never come.
QCoro::Task<Result<Response, TransportError>> get(QUrl address, RequestAbort abort = {});

// Identifiers written into an address path. Anything else could change what
// the address names ("..", "/", "?", "#"), so it is refused before sending.
bool isStorefrontID(const QString &text); // ASCII letters, not empty
bool isNumericID(const QString &text);    // ASCII digits, not empty

// The decoded value of the first query item called `name` in a URL reference
// (absolute or relative). Absent when the reference does not parse, has no
// such item, or the item has no "=".
std::optional<QString> firstQueryValue(const QString &reference, const QString &name);

// A whole number: an optional "+" or "-", then ASCII digits only, in 64 bits.
std::optional<qint64> parseWholeNumber(const QString &text);

} // namespace StoreRequest
