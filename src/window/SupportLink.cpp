/*
 * Tests the raw text's prefix before QUrl parses it, so an address with the wrong scheme is turned
 * away without being parsed.
 */
#include "window/SupportLink.h"

#ifndef VITROLAN_SUPPORT_URL
#define VITROLAN_SUPPORT_URL ""
#endif

namespace SupportLink {

QString builtIn()
{
    return QStringLiteral(VITROLAN_SUPPORT_URL);
}

std::optional<QUrl> parse(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (!trimmed.startsWith(QLatin1String("https:")))
        return std::nullopt;
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    return url;
}

bool isThanks(const QString &address)
{
    if (address.toUtf8().size() > maxAddressLength || !address.startsWith(QLatin1String("vitrolan:")))
        return false;
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    if (url.host() == QLatin1String("danke"))
        return true;
    return url.path().endsWith(QLatin1String("danke"));
}

} // namespace SupportLink
