#include "subpages/LoadKey.h"

LoadKey LoadKey::of(const Product &product)
{
    return {product.id, product.storefront, product.requestedLanguage ? product.requestedLanguage : product.storefrontLanguage};
}

QString LoadKey::text() const
{
    // A NUL cannot occur in any of the three, so the parts never run together.
    return app + QChar(0) + storefront + QChar(0) + (language ? QStringLiteral("l:") + *language : QString());
}
