#pragma once

#include "ipad/PadScope.h"
#include "kit/View.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

// Information: the facts (`PadInformation`) in the column grid, those with
// detail lines opening on a tap, and the link rows under them.
struct PadInformationSection {
    kit::View view(const PadScope &s) const;

    // One fact: its label and value, or its detail lines once opened.
    static kit::View infoItem(const PadScope &s, const QString &label, const QString &value,
                              const std::optional<QStringList> &detail);
    // A link row; only a web address opens.
    static kit::View link(const PadScope &s, const QString &title, const QString &symbol, const QUrl &url);
};
