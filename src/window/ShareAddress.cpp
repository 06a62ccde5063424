/*
 * Checks an app identifier and a catalog address, then assembles the product page link from them;
 * the shorter overload only supplies the configured catalog address.
 */
#include "window/ShareAddress.h"

#include "catalog/StoreConfig.h"

namespace ShareAddress {
namespace {

bool isDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    // Compared by hand because QChar::isDigit also accepts digits of other scripts.
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

std::optional<QUrl> productPage(const QString &appID, const QUrl &catalogBase)
{
    const QString scheme = catalogBase.scheme();
    if (!isDigits(appID) || catalogBase.host().isEmpty() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return std::nullopt;
    QUrl url;
    url.setScheme(scheme);
    url.setHost(catalogBase.host());
    // port() is -1 when the address names none, and setPort(-1) keeps it out of the link.
    url.setPort(catalogBase.port());
    url.setPath(QStringLiteral("/app/id") + appID);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

std::optional<QUrl> productPage(const QString &appID)
{
    return productPage(appID, StoreConfig::catalogBase());
}

} // namespace ShareAddress
