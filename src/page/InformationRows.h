#pragma once

#include "page/DetailLine.h"
#include "page/PageData.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

// What the information section lists: its rows, their detail lines and the
// two link rows. Pure look-ups over the page's data; InformationSection
// draws them.
struct InformationRows {
    PageData data;

    // One title-and-value row; rows with a detail list (even an empty one)
    // open and close on a tap.
    struct InfoRow {
        QString title;
        QString value;
        std::optional<QList<DetailLine>> detail;
        bool operator==(const InfoRow &) const = default;
    };
    // One link row at the foot of the section.
    struct LinkRow {
        QString title;
        QString symbol;
        std::optional<QUrl> url;
        bool last = false;
        bool operator==(const LinkRow &) const = default;
    };

    // The information rows the product shows, in order.
    QList<InfoRow> infoRows() const;
    // The privacy-policy row (only for a web address) and the problem report.
    QList<LinkRow> linkRows() const;
    QList<DetailLine> compatibilityDetail() const;
    // Position of a device family key in the compatibility list; unknown
    // keys come after every known one.
    static int compatibilityPosition(const QString &familyKey);
    QList<DetailLine> inAppDetail() const;
    QList<DetailLine> sellerDetail() const;
    // The sentence a developer registered as a trader shows under its name;
    // every device's page shows the same one.
    static QString traderNotice(const StoreStrings &strings);
    // The developer's privacy policy when the catalog gives a web address
    // for it; anything else (file:, javascript:, a bare path) counts as none.
    static std::optional<QUrl> privacyPolicyAddress(const PageData &data);
    // The store's page for reporting a problem with a purchase.
    static std::optional<QUrl> problemReportAddress();

private:
    QString text(const QString &german, const QString &english) const { return data.strings().text(german, english); }
};
