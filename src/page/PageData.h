#pragma once

#include "catalog/Product.h"
#include "devices/MediaChoice.h"
#include "page/StoreStrings.h"

#include <QList>
#include <QString>
#include <optional>

class AppleDeviceLibrary;

// A page's view of one product for one media choice: the catalog questions
// every store page asks, answered the way the store shows them. Made anew by
// each page from its inputs; every member looks the product up again (the
// catalog maps are small), nothing is cached.
class PageData {
public:
    // One supported device family as the page lists it.
    struct Family {
        QString name;
        QString symbol;
        bool operator==(const Family &) const = default;
    };

    PageData(Product product, MediaChoice choice, StoreStrings strings);
    // The store texts follow the language the store answered in.
    PageData(Product product, MediaChoice choice);

    const Product &product() const { return m_product; }
    const MediaChoice &choice() const { return m_choice; }
    const StoreStrings &strings() const { return m_strings; }

    // The attributes of the choice's platform; null when the choice has no
    // platform key or the product has nothing under it. Points into this
    // value's product, so it lives as long as this PageData.
    const PlatformAttributes *platform() const;
    std::optional<VersionInfo> latestVersion() const;
    // The standard variant's "ppUber" artwork, whatever variant the choice used.
    std::optional<Artwork> banner() const;
    // The first "buy" offer's formatted price when it costs something, else
    // "Laden" / "Get".
    QString buttonTitle() const;
    std::optional<Artwork> genreIcon() const;
    QStringList languages() const;
    // The install size for the shown device (else the largest listed),
    // formatted in the program's own language.
    std::optional<QString> sizeText() const;
    std::optional<QString> sizeText(AppleDeviceLibrary &library) const;
    QList<Family> families() const;
    // Promotional text and description, joined by a line break.
    std::optional<QString> description() const;
    QString seller() const;
    bool hasInAppPurchases() const;
    QList<RelatedItem> otherApps() const;

    // The byte count for a device: its own identifier's entry, else the
    // largest listed; nothing for an empty map.
    static std::optional<qint64> installBytes(const QMap<QString, qint64> &sizes, const std::optional<QString> &modelIdentifier);

private:
    Product m_product;
    MediaChoice m_choice;
    StoreStrings m_strings;
};
