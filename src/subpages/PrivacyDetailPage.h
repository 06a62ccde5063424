#pragma once

#include "catalog/AppAttributes.h"
#include "catalog/PrivacyInfo.h"
#include "kit/View.h"
#include "page/IOSPalette.h"
#include "page/IOSTextSize.h"
#include "page/PageData.h"
#include "page/PageMetrics.h"

#include <QList>
#include <QUrl>
#include <optional>

// The sub-page "App-Datenschutz" / "App Privacy": an introduction naming the
// seller with a sentence that opens the developer's privacy policy, then one
// card per privacy type listing its data categories, grouped by purpose
// where the catalog gives purposes.
//
// The policy opens only when the catalog's address is an http or https
// address with a host; otherwise the sentence stays plain text: no tap, no
// pointing hand.
struct PrivacyDetailPage {
    PageData data;
    PageMetrics metrics;

    kit::View view() const;

    // The types shown: those of privacyDetails when it has a list, else
    // those of privacy, else none; in catalog order.
    static QList<PrivacyInfo::PrivacyType> types(const AppAttributes &attributes);
    // The platform's privacyPolicyUrl when it is a usable web address.
    static std::optional<QUrl> policyAddress(const PageData &data);
    // A type lists its categories per purpose when it has any purposes.
    static bool groupsByPurpose(const PrivacyInfo::PrivacyType &type);
    // Point size of a symbol that is n points at the default text size.
    static double symbolSize(IOSTextSize size, double n);

    // One row per category: its symbol, name and data types.
    static kit::View categories(const QList<PrivacyInfo::Category> &categories, const IOSPalette &palette, IOSTextSize size);

    static constexpr double cardPadding = 18;
    static constexpr double cardRadius = 22;
    static constexpr double cardGap = 18;
    static constexpr double cardSpacing = 14;
    static constexpr double typeSymbol = 34;
    static constexpr double categorySymbol = 20;
    static constexpr double categorySymbolWidth = 28;

private:
    static kit::View card(const PrivacyInfo::PrivacyType &type, const IOSPalette &palette, IOSTextSize size);
};
