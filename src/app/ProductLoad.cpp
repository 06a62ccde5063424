/*
 * Stores what a load brought and emits changed() only afterwards, so a directly connected slot
 * already reads the new value.
 */
#include "app/ProductLoad.h"

#include "app/Replace.h"

void ProductLoad::setProduct(const std::optional<Product> &product)
{
    m_product = product;
    Q_EMIT changed(Field::product);
}

void ProductLoad::setLanguageProducts(const QMap<QString, Product> &products)
{
    m_languageProducts = products;
    Q_EMIT changed(Field::languageProducts);
}

void ProductLoad::setError(const std::optional<QString> &error)
{
    // Clearing an error that is already absent emits nothing: two empty optionals compare equal.
    if (replace(m_error, error))
        Q_EMIT changed(Field::error);
}

void ProductLoad::setLoading(bool loading)
{
    if (replace(m_loading, loading))
        Q_EMIT changed(Field::loading);
}
