#pragma once

#include "kit/View.h"
#include "mac/MacScope.h"
#include "page/PageData.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Information: a two-column grid of facts, those with detail lines opening
// on a tap, and the link to the developer's privacy policy.
struct MacInformationSection {
    kit::View view(const MacScope &s) const;

    // One item of the grid; `detail` is absent rather than empty.
    struct InfoItem {
        QString label;
        QString value;
        std::optional<QStringList> detail;
        bool operator==(const InfoItem &) const = default;
    };
    static QList<InfoItem> infoItems(const PageData &data);

    static kit::View infoItem(const MacScope &s, const InfoItem &entry);
};
