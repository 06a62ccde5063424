#pragma once

#include "catalog/Artwork.h"
#include "catalog/CatalogResponse.h"
#include "devices/DeviceFamily.h"
#include "page/StoreStrings.h"

#include <QList>
#include <QString>
#include <optional>

// One app of the developer sub-page, made from a catalog item; identified by
// its id. The platform shown is "ios", else "osx", else the first key in
// sorted order (the catalog's platform map has no order of its own).
struct DeveloperApp {
    QString id;
    QString name;
    // The platform's subtitle, else the item's genre name.
    std::optional<QString> subtitle;
    std::optional<Artwork> artwork;
    // The first "buy" offer's formatted price when that offer costs
    // something; absent for free apps (the row then says "Laden" / "Get").
    std::optional<QString> price;
    // No "ios" platform: the app runs only on the Mac.
    bool isMac = false;

    static DeveloperApp from(const CatalogResponse::Item &item);

    bool operator==(const DeveloperApp &) const = default;
};

// One headed group of the developer page.
struct DeveloperSection {
    QString heading; // "iPhone-Apps" / "iPhone Apps", ...
    QList<DeveloperApp> apps;
    bool operator==(const DeveloperSection &) const = default;
};

// The sections a page of `family` shows, non-empty ones only: phones and the
// iPad list the iOS apps under their own name (never a Mac-only app); the
// Mac lists its Mac apps first, then the iOS apps under "iPhone".
QList<DeveloperSection> developerSections(const QList<DeveloperApp> &apps, DeviceFamily family, const StoreStrings &strings);
