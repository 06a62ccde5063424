#pragma once

#include <QCoreApplication>
#include <QString>

// One product-page variant, named by the two keys of
// PlatformAttributes::customAttributes. "default/default" is the standard page.
struct Variant {
    Q_DECLARE_TR_FUNCTIONS(Variant)
public:
    QString outer;
    QString inner;

    // outer + "/" + inner
    QString id() const;
    // The display name in the interface language, looked up at every call.
    QString label() const;

    bool operator==(const Variant &) const = default;
};

size_t qHash(const Variant &variant, size_t seed = 0) noexcept;
