#pragma once

#include <QUrl>

// Where the store client sends its requests, and how long it waits.
//
// The two services are reached at base addresses made of scheme, host and
// port only; every path is fixed by the client. The bases come from the
// environment (VITROLAN_CATALOG_URL, VITROLAN_SEARCH_URL), read once at first
// use, and default to the store's public hosts. The catalog host is also the
// host of the public product pages, so code that builds product-page links
// asks catalogBase() too. Safe to use from any thread.
namespace StoreConfig {

// Base of the web catalog service (all "/api/apps/v1/..." paths), e.g.
// "https://apps.apple.com".
QUrl catalogBase();
// Base of the lookup and search service ("/lookup", "/search").
QUrl searchBase();
// Inactivity time-out of every request, in milliseconds (60 s by default).
int transferTimeoutMs();
// Overall deadline of every request, catalog answers and images alike, in
// milliseconds (60 s by default): a server that keeps sending a byte now and
// then never trips the inactivity time-out.
int requestDeadlineMs();

// Reads a base address from text. Only http and https with a host count;
// path, query and fragment are dropped. Anything else gives an empty URL.
QUrl baseFromText(const QString &text);

// Overrides for tests (and the self-test's demo store): an empty URL restores
// the value from the environment or the default.
void setCatalogBase(const QUrl &base);
void setSearchBase(const QUrl &base);
void setTransferTimeoutMs(int milliseconds);
// 0 or less restores the default.
void setRequestDeadlineMs(int milliseconds);

} // namespace StoreConfig
