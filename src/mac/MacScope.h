#pragma once

#include "catalog/Review.h"
#include "kit/View.h"
#include "mac/MacPalette.h"
#include "page/PageData.h"
#include "page/PageMetrics.h"
#include "page/SectionScope.h"
#include "page/Subpage.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>
#include <vector>

// What every section of the Mac page reads in one evaluation of the column
// besides what every family's sections read: the page's data and width, the
// palette, the actions it may call and the review cards loaded so far. Also
// the small pieces the sections share: the section head, the separator, the
// two-column grid, the note with its link and the link that opens a web
// address.
//
// The two page actions are absent in still renders: then the tiles and
// links that would call them are drawn but inert.
struct MacScope : SectionScope {
    MacScope(PageData data, PageMetrics metrics, std::function<void(int)> openGallery, std::function<void(Subpage)> openSubpage)
        : data(std::move(data)), metrics(std::move(metrics)), openGallery(std::move(openGallery)),
          openSubpage(std::move(openSubpage))
    {
    }

    PageData data;
    PageMetrics metrics;
    std::function<void(int)> openGallery;
    std::function<void(Subpage)> openSubpage;
    MacPalette p;
    QList<Review> reviews;

    // The page beside the sidebar.
    double pageWidth() const { return metrics.width(); }
    QString text(const QString &german, const QString &english) const { return data.strings().text(german, english); }

    // A section's head: a separator, then the title with, at the trailing
    // end, `link`, which opens `opens` on an interactive page.
    kit::View title(const QString &title, const std::optional<QString> &link, std::optional<Subpage> opens) const;
    // A one-point line across the width it is given.
    kit::View separator() const;
    // A note in the note colour running straight into a tinted "Learn More"
    // (the note brings the blank between them).
    kit::View learnMore(const QString &note) const;

    // Two fixed columns of `columnWidth`, 20 apart, filled row by row; the
    // cells of a row are centred against each other.
    static kit::View grid(std::vector<kit::View> cells, double columnWidth, double rowSpacing);
    // The Mac link: the web address opened only for http and https.
    static kit::View openingLink(kit::View label, const std::function<void(const QUrl &)> &openUrl, const QUrl &url);
};
