#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// The two addresses of the tip prompt: the tip page the program opens, and
// the program's own "vitrolan:" address with which that page reports a tip.
namespace SupportLink {

// The tip page's address as built in (the CMake cache variable
// VITROLAN_SUPPORT_URL); empty by default, which hides every tip surface.
QString builtIn();

// Trimmed, then accepted only when the raw text starts with "https:" in lower
// case (a parsed address would have lower-cased the scheme) and names a host.
std::optional<QUrl> parse(const QString &text);

// A "vitrolan:" address read as raw text: the scheme as written, then the
// host "danke", or a path that ends in "danke". Longer than maxAddressLength
// is never a thanks.
bool isThanks(const QString &address);

// The longest "vitrolan:" address the program reads (bytes of UTF-8).
inline constexpr qsizetype maxAddressLength = 2048;

} // namespace SupportLink
