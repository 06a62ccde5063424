#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// The one gate for addresses that come from outside (catalog answers, search
// answers, stored data): only an http or https address with a host is used.
// Anything else (file:, data:, javascript:, a relative path, text that does
// not parse strictly) counts as absent, so nothing from outside can make the
// program read local files or run other handlers.
//
// The scheme is read from the raw text, because QUrl lower-cases it.
std::optional<QUrl> webAddress(const QString &text);
