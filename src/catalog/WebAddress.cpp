#include "catalog/WebAddress.h"

std::optional<QUrl> webAddress(const QString &text)
{
    // The scheme as written: "http" or "https" exactly, like the checks
    // everywhere else in the program compare it.
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon <= 0)
        return std::nullopt;
    const QStringView scheme = QStringView(text).left(colon);
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return std::nullopt;
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    return url;
}
