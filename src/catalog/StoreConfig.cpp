#include "catalog/StoreConfig.h"

#include <QMutex>
#include <QtDebug>
#include <optional>

namespace StoreConfig {

namespace {

// The store's own public hosts; the catalog host serves the product pages too.
constexpr auto defaultCatalog = "https://apps.apple.com";
constexpr auto defaultSearch = "https://itunes.apple.com";
// The store answers within seconds; a minute of silence means it will not.
constexpr int defaultTimeoutMs = 60'000;
// A whole answer, however slowly it comes, gets the same minute.
constexpr int defaultDeadlineMs = 60'000;

struct State {
    std::optional<QUrl> catalog;
    std::optional<QUrl> search;
    int timeoutMs = defaultTimeoutMs;
    int deadlineMs = defaultDeadlineMs;
};

QMutex &mutex()
{
    static QMutex m;
    return m;
}

State &state()
{
    static State s;
    return s;
}

QUrl fromEnvironment(const char *variable, const char *fallback)
{
    const QString text = qEnvironmentVariable(variable);
    if (!text.isEmpty()) {
        const QUrl base = baseFromText(text);
        if (!base.isEmpty())
            return base;
        // A typo here would otherwise send every request to the public store
        // without a trace.
        qWarning("%s is not an http or https address with a host (\"%s\"); using %s", variable, qUtf8Printable(text), fallback);
    }
    return QUrl(QString::fromLatin1(fallback));
}

} // namespace

QUrl baseFromText(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    QUrl base;
    base.setScheme(scheme);
    base.setHost(url.host());
    base.setPort(url.port());
    return base;
}

QUrl catalogBase()
{
    QMutexLocker lock(&mutex());
    if (!state().catalog)
        state().catalog = fromEnvironment("VITROLAN_CATALOG_URL", defaultCatalog);
    return *state().catalog;
}

QUrl searchBase()
{
    QMutexLocker lock(&mutex());
    if (!state().search)
        state().search = fromEnvironment("VITROLAN_SEARCH_URL", defaultSearch);
    return *state().search;
}

int transferTimeoutMs()
{
    QMutexLocker lock(&mutex());
    return state().timeoutMs;
}

int requestDeadlineMs()
{
    QMutexLocker lock(&mutex());
    return state().deadlineMs;
}

void setCatalogBase(const QUrl &base)
{
    QMutexLocker lock(&mutex());
    state().catalog = base.isEmpty() ? std::nullopt : std::optional<QUrl>(base);
}

void setSearchBase(const QUrl &base)
{
    QMutexLocker lock(&mutex());
    state().search = base.isEmpty() ? std::nullopt : std::optional<QUrl>(base);
}

void setTransferTimeoutMs(int milliseconds)
{
    QMutexLocker lock(&mutex());
    state().timeoutMs = milliseconds > 0 ? milliseconds : defaultTimeoutMs;
}

void setRequestDeadlineMs(int milliseconds)
{
    QMutexLocker lock(&mutex());
    state().deadlineMs = milliseconds > 0 ? milliseconds : defaultDeadlineMs;
}

} // namespace StoreConfig
