#pragma once

#include "catalog/Result.h"

#include <QCoreApplication>
#include <QString>
#include <variant>

// A body that does not fit a record: the key path where decoding stopped and
// what was wrong, e.g. "data[0].attributes.name: expected string".
struct DecodeError {
    QString path;
    QString message;
    QString description() const { return path.isEmpty() ? message : path + QStringLiteral(": ") + message; }
    bool operator==(const DecodeError &) const = default;
};

// A failure of the connection itself (no connection, time-out, TLS, a refused
// address), passed on with the transport's own text.
struct TransportError {
    int code = 0;
    QString message;
    QString description() const { return message; }
    bool operator==(const TransportError &) const = default;
};

namespace StoreAPI {

// The store client's own failures.
struct APIError {
    Q_DECLARE_TR_FUNCTIONS(StoreAPI)
public:
    // invalidIdentifier: an identifier for an address path that is not a
    // storefront code or a digit string; such a request is never sent.
    enum class Kind { notAvailable, http, empty, invalidIdentifier };
    Kind kind = Kind::empty;
    QString storefront; // notAvailable
    qint64 status = 0;  // http
    QString identifier; // invalidIdentifier

    static APIError notAvailable(const QString &storefront) { return {Kind::notAvailable, storefront, 0, {}}; }
    static APIError http(qint64 status) { return {Kind::http, {}, status, {}}; }
    static APIError empty() { return {Kind::empty, {}, 0, {}}; }
    static APIError invalidIdentifier(const QString &identifier) { return {Kind::invalidIdentifier, {}, 0, identifier}; }

    // Looked up in the string table at every call, so a switch of the
    // interface language shows at once.
    QString errorDescription() const
    {
        switch (kind) {
        case Kind::notAvailable:
            return tr("Die App ist im Land „%1“ nicht erhältlich.").arg(storefront);
        case Kind::http:
            return tr("Der App Store hat mit HTTP %1 geantwortet.").arg(status);
        case Kind::empty:
            break;
        case Kind::invalidIdentifier:
            return tr("Ungültige Kennung „%1“.").arg(identifier);
        }
        return tr("Der App Store hat keine Daten geliefert.");
    }
    bool operator==(const APIError &o) const
    {
        return kind == o.kind && storefront == o.storefront && status == o.status && identifier == o.identifier;
    }
};

} // namespace StoreAPI

// Any failure of a store request: the client's own error, a decoding error or
// a transport error, each passed on unchanged.
struct StoreError {
    std::variant<StoreAPI::APIError, DecodeError, TransportError> error;

    StoreError(StoreAPI::APIError e) : error(std::move(e)) {}
    StoreError(DecodeError e) : error(std::move(e)) {}
    StoreError(TransportError e) : error(std::move(e)) {}

    QString localizedDescription() const
    {
        if (auto *api = std::get_if<StoreAPI::APIError>(&error))
            return api->errorDescription();
        if (auto *decode = std::get_if<DecodeError>(&error))
            return decode->description();
        return std::get<TransportError>(error).description();
    }
    bool operator==(const StoreError &) const = default;
};

template <typename T> using StoreResult = Result<T, StoreError>;
