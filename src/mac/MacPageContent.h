#pragma once

#include "kit/View.h"
#include "mac/MacPalette.h"
#include "mac/MacReviewCards.h"
#include "page/PageData.h"
#include "page/PageMetrics.h"
#include "page/SectionScope.h"
#include "page/Subpage.h"

#include <QList>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

// The content column of the Mac store page, right of the store sidebar:
// header, info row, media strip, device row, description, ratings with the
// review cards it loads itself, What's New, privacy, accessibility,
// information, Family Sharing and the developer's other apps.
//
// Every text has a fixed point size; the Mac page does not follow the
// in-device text size. The two actions are absent in still renders: then
// the tiles and links that would call them are drawn but inert.
struct MacPageContent {
    PageData data;
    PageMetrics metrics;
    std::function<void(int)> openGallery;
    std::function<void(Subpage)> openSubpage;

    kit::View body() const;

    // The items of the column, top to bottom.
    enum class Item {
        header, separator, infoRow, screenshots, deviceRow, description, ratings,
        whatsNew, privacy, accessibility, information, supports, moreBy, closingSpace,
    };
    static QList<Item> items(const PageData &data);
    static double topPadding(Item item);

    // Widths: the page beside the sidebar, the content between the 40-point
    // side paddings, and one of two columns with a gap of 20.
    double pageWidth() const { return metrics.width(); }
    static double contentWidth(double pageWidth);
    static double halfWidth(double pageWidth);

    // One cell of the info row, as texts.
    enum class CellKind { rating, award, age, chart, developer, language, size };
    struct InfoCell {
        CellKind kind = CellKind::developer;
        QString title;
        QString value;  // rating, age, chart, language, size; the award's name
        QString bottom; // empty for the rating (stars)
        bool operator==(const InfoCell &) const = default;
    };
    static QList<InfoCell> infoCells(const PageData &data);
    // "45,3 MB" gives ("45,3", "MB"); a text without blank is all value.
    static std::pair<QString, QString> splitSize(const QString &sizeText);

    // A media tile: two landscape tiles or four portrait tiles across the
    // content width, each as high as its artwork's aspect gives. An artwork
    // without a usable pixel size takes the landscape width and 16:10.
    static QSizeF tileSize(double pageWidth, qint64 pixelWidth, qint64 pixelHeight);
    static double tileCorner(double cornerFactor, double tileWidth);

    // One item of the information grid; `detail` is absent rather than empty.
    struct InfoItem {
        QString label;
        QString value;
        std::optional<QStringList> detail;
        bool operator==(const InfoItem &) const = default;
    };
    static QList<InfoItem> infoItems(const PageData &data);

    // The other apps shown (the first six) and which of them end a column.
    static int moreByCount(int appCount) { return appCount < 6 ? appCount : 6; }
    static bool moreByLast(int position, int appCount) { return position >= moreByCount(appCount) - 2; }

    // What one evaluation reads from its environment and state besides
    // what every family's sections read.
    struct Scope : SectionScope {
        MacPalette p;
        QList<Review> reviews;
    };

    kit::View header(const Scope &s) const;
    kit::View separator(const Scope &s) const;
    kit::View section(const Scope &s, const QString &title, const std::optional<QString> &link,
                      std::optional<Subpage> opens) const;
    kit::View infoRow(const Scope &s) const;
    kit::View infoCell(const Scope &s, const InfoCell &cell) const;
    kit::View screenshots(const Scope &s) const;
    kit::View shot(const Scope &s, qint64 pixelWidth, qint64 pixelHeight, double factor, int index,
                   const std::function<kit::View(double)> &content) const;
    kit::View deviceRow(const Scope &s) const;
    kit::View description(const Scope &s) const;
    kit::View sideLink(const Scope &s, const QString &title, const QString &symbol, const QUrl &url) const;
    kit::View ratings(const Scope &s) const;
    kit::View whatsNew(const Scope &s) const;
    kit::View privacy(const Scope &s) const;
    kit::View accessibility(const Scope &s) const;
    kit::View information(const Scope &s) const;
    kit::View infoItem(const Scope &s, const InfoItem &item) const;
    kit::View supports(const Scope &s) const;
    kit::View moreBy(const Scope &s) const;

    // Two fixed columns of `columnWidth`, 20 apart, filled row by row; the
    // cells of a row are centred against each other.
    static kit::View grid(std::vector<kit::View> cells, double columnWidth, double rowSpacing);
    // The Mac link: the web address opened only for http and https.
    static kit::View openingLink(kit::View label, const std::function<void(const QUrl &)> &openUrl, const QUrl &url);

private:
    QString text(const QString &german, const QString &english) const { return data.strings().text(german, english); }
    kit::View item(const Scope &s, Item which) const;
};
