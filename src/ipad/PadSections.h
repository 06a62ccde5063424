#pragma once

#include "catalog/VersionInfo.h"
#include "ipad/PadScope.h"
#include "kit/View.h"

#include <QString>
#include <QStringList>
#include <QUrl>

namespace kit {
class TextEngine;
}

// The sections of the iPad page's content column, each built from one
// evaluation's scope. Implemented one file per part of the page:
// PadHeaderSections.cpp (banner header, hero), PadInfoRow.cpp,
// PadMediaSections.cpp (strip, device row), PadTextSections.cpp (What's New,
// description), PadRatingsSection.cpp, PadPrivacySection.cpp,
// PadInformationSection.cpp and PadClosingSections.cpp (accessibility,
// supports, more by the developer).
namespace PadSections {

kit::View header(const PadScope &s);
kit::View hero(const PadScope &s);
kit::View infoRow(const PadScope &s);
kit::View screenshots(const PadScope &s);
kit::View deviceRow(const PadScope &s);
kit::View whatsNew(const PadScope &s, const VersionInfo &version);
kit::View description(const PadScope &s);
kit::View ratings(const PadScope &s);
kit::View privacy(const PadScope &s);
kit::View accessibility(const PadScope &s);
kit::View information(const PadScope &s);
kit::View supports(const PadScope &s);
kit::View moreBy(const PadScope &s);

// The row to rate: label, five stars and the two pills (review, support),
// their labels at one size.
kit::View rateRow(const PadScope &s);
// The width the two pills share, `lead` being what the label, the stars
// and their gaps take: three quarters of a column each where the row has
// room; on narrow pages what the row leaves, so it never runs past the
// column.
double pillsRoom(const PadMeasures &measures, double lead);

// Pieces the sections repeat.
// A privacy card listing its categories `columns` to a row; `rows` is what
// the tallest card of the grid needs.
kit::View privacyCard(const PadScope &s, const PrivacyInfo::PrivacyType &type, int rows, int columns);
// The most categories (up to three) of `type` that stand side by side without a name cut.
int categoryColumns(const PadScope &s, const PrivacyInfo::PrivacyType &type, const kit::TextEngine &engine);
kit::View infoItem(const PadScope &s, const QString &label, const QString &value,
                   const std::optional<QStringList> &detail);
kit::View link(const PadScope &s, const QString &title, const QString &symbol, const QUrl &url);

} // namespace PadSections
