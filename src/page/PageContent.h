#pragma once

#include "kit/View.h"
#include "page/DetailLine.h"
#include "page/IOSPalette.h"
#include "page/IOSTextSize.h"
#include "page/PageData.h"
#include "page/PageLayout.h"
#include "page/PageMetrics.h"
#include "page/PageSymbols.h"
#include "page/Subpage.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

// The scrolling content of the product page on the iPhone and on the Duo
// (folded and unfolded): banner, hero, info strip, What's New, screenshots,
// description, developer, ratings, privacy, accessibility, information,
// family sharing and the developer's other apps.
//
// Reads the in-device text size, the colour scheme and the open-address
// action from the environment; keeps the set of opened information rows as
// its one state. The two actions are absent in still renders: then nothing
// reacts to taps.
struct PageContent {
    PageData data;
    PageMetrics metrics;
    std::function<void(int)> openGallery;
    std::function<void(Subpage)> openSubpage;

    kit::View body() const;

    using DetailLine = ::DetailLine;
    static QString privacySymbol(const std::optional<QString> &identifier)
    {
        return PageSymbols::privacySymbol(identifier);
    }

    // What one evaluation reads from its environment and state.
    struct Scope {
        IOSTextSize t;
        IOSPalette colors = IOSPalette::light();
        std::function<void(const QUrl &)> openUrl;
        // Titles of the opened information rows; absent outside an evaluation.
        std::optional<kit::State<QSet<QString>>> expanded;

        double P(IOSTextStyle style) const { return t.pointSize(style); }
        kit::Font font(IOSTextStyle style, kit::Weight weight = kit::Weight::Regular) const
        {
            return t.font(style, weight);
        }
        bool isOpen(const QString &title) const;
        // Opens a closed row and closes an open one, eased in and out.
        void toggle(const QString &title) const;
    };

    // One title-and-value row of the information section; rows with a
    // detail list (even an empty one) open and close on a tap.
    struct InfoRow {
        QString title;
        QString value;
        std::optional<QList<DetailLine>> detail;
        bool operator==(const InfoRow &) const = default;
    };
    // One link row at the foot of the information section.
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
    QList<DetailLine> inAppDetail() const;
    QList<DetailLine> sellerDetail() const;
    // The store's page for reporting a problem with a purchase.
    static std::optional<QUrl> problemReportAddress();

    // The sections and their pieces, for one evaluation.
    kit::View header(const Scope &s) const;
    kit::View hero(const Scope &s) const;
    kit::View separator(const Scope &s) const;
    kit::View deviceRow(const Scope &s) const;
    kit::View descriptionBlock(const Scope &s, const QString &text) const;
    kit::View developerRow(const Scope &s) const;
    kit::View sectionTitle(const Scope &s, const QString &title, bool chevron, std::optional<Subpage> opens) const;
    kit::View whatsNew(const Scope &s, const VersionInfo &version) const;
    kit::View ratings(const Scope &s, const std::optional<UserRating> &rating) const;
    kit::View pillButton(const Scope &s, const QString &title, const QString &symbol) const;
    kit::View privacy(const Scope &s, const QList<PrivacyInfo::PrivacyType> &types) const;
    kit::View accessibility(const Scope &s) const;
    kit::View information(const Scope &s) const;
    kit::View infoRow(const Scope &s, const InfoRow &row) const;
    kit::View linkRow(const Scope &s, const LinkRow &row) const;
    kit::View supports(const Scope &s) const;
    kit::View moreBy(const Scope &s, const QList<RelatedItem> &apps) const;

private:
    QString text(const QString &german, const QString &english) const { return data.strings().text(german, english); }
    kit::View section(const Scope &s, PageLayout::Section which) const;
};
