#include "subpages/PrivacySymbols.h"

#include "page/PageSymbols.h"

namespace PrivacySymbols {

// The product page's privacy cards use the same tables; they are kept
// there, below this layer.
QString type(const std::optional<QString> &identifier)
{
    return PageSymbols::privacySymbol(identifier);
}

QString category(const std::optional<QString> &identifier)
{
    return PageSymbols::categorySymbol(identifier);
}

} // namespace PrivacySymbols
