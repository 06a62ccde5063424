#pragma once

#include "catalog/Product.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <optional>

// What the loads brought: the selected app's product, the products of the
// language comparison by language tag, the last load's error and whether a
// load runs.
//
// Products have no equality worth its cost: every assignment of `product` or
// `languageProducts` is announced.
class ProductLoad : public QObject {
    Q_OBJECT
public:
    enum class Field { product, languageProducts, error, loading };
    Q_ENUM(Field)

    const std::optional<Product> &product() const { return m_product; }
    void setProduct(const std::optional<Product> &product);
    const QMap<QString, Product> &languageProducts() const { return m_languageProducts; }
    void setLanguageProducts(const QMap<QString, Product> &products);
    const std::optional<QString> &error() const { return m_error; }
    void setError(const std::optional<QString> &error);
    bool loading() const { return m_loading; }
    void setLoading(bool loading);

Q_SIGNALS:
    // Once for each field whose value changed, and for every product
    // assignment.
    void changed(ProductLoad::Field field);

private:
    std::optional<Product> m_product;
    QMap<QString, Product> m_languageProducts;
    std::optional<QString> m_error;
    bool m_loading = false;
};
