#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// The address of an app's public product page: the configured catalog
// address's scheme, host and port with the path "/app/id<ID>". Built from
// parts so that an identifier can never change the path or add a query: an
// identifier that is not ASCII digits gives no address at all.
namespace ShareAddress {

std::optional<QUrl> productPage(const QString &appID, const QUrl &catalogBase);
// With the store client's configured catalog address.
std::optional<QUrl> productPage(const QString &appID);

} // namespace ShareAddress
