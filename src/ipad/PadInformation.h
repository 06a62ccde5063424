#pragma once

#include "page/PageData.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

// What the iPad page's information section lists: its facts, some with
// detail lines that open on a tap, and its links. Pure look-ups over the
// page's data; `PadInformationSection` draws them.
namespace PadInformation {

struct Item {
    QString label;
    QString value;
    // Absent when there is nothing to open; never an empty list.
    std::optional<QStringList> detail;
    bool operator==(const Item &) const = default;
};

struct Link {
    QString title;
    QString symbol;
    QUrl url;
    bool operator==(const Link &) const = default;
};

// Size, category, compatibility, languages, age rating, in-app purchases,
// provider and copyright, each when the product has it (compatibility
// always).
QList<Item> items(const PageData &data);
// The privacy policy (only for an http or https address) and the problem
// report.
QList<Link> links(const PageData &data);

// One line per device requirement: "family: requirement", sorted.
QStringList requirementLines(const AppAttributes &attributes);
// One line per in-app purchase: "name – price", either part alone when the
// other is missing.
QStringList purchaseLines(const QList<InAppPurchase> &purchases);
// The trader sentence, address, phone and e-mail, each when present.
QStringList providerLines(const PageData &data);

} // namespace PadInformation
