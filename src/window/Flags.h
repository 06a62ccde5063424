#pragma once

#include <QString>

// A storefront's country code drawn as its flag: two letters A–Z become the
// two regional indicator symbols that fonts draw as the country's flag;
// anything else is the globe.
namespace Flags {

QString emoji(const QString &code);

} // namespace Flags
