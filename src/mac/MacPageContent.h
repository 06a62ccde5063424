#pragma once

#include "kit/View.h"
#include "page/PageData.h"
#include "page/PageMetrics.h"
#include "page/Subpage.h"

#include <QList>
#include <functional>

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
        header,
        separator,
        infoRow,
        screenshots,
        deviceRow,
        description,
        ratings,
        whatsNew,
        privacy,
        accessibility,
        information,
        supports,
        moreBy,
        closingSpace,
    };
    static QList<Item> items(const PageData &data);
    static double topPadding(Item item);
};
