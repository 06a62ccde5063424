#pragma once

#include "app/CanvasItem.h"
#include "catalog/Product.h"
#include "catalog/Storefront.h"
#include "devices/AppleDevice.h"
#include "devices/DeviceConfiguration.h"
#include "devices/MediaChoice.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

class AppModel;

// The inspector's content as plain rows, built from the model's values
// without any widget, so every rule can be checked directly. The view only
// turns these rows into labels.
namespace InspectorRows {

enum class Tone { primary, secondary, green, orange, red, accent };

struct Row {
    enum class Kind {
        value,      // title and value text (`symbol`/`tone` colour the value when set)
        chainEntry, // label with a result symbol
        compare,    // caption, short set key and status symbol, or a spinner
        set,        // a delivered screenshot set
        note,       // a caption line under the rows
        selectable, // title and selectable value text
        copyButton, // "API-Adresse kopieren"
        picker,     // the variant picker
    };
    Kind kind = Kind::value;
    QString id;
    QString title;
    QString value;
    QString symbol;
    Tone tone = Tone::primary;
    QString tooltip;
    bool pending = false;             // compare: the item's product has not arrived
    bool active = false;              // set: shown on the canvas now
    bool monospace = false;           // selectable: the set key
    QString detail;                   // set: count, sizes, videos
    std::optional<Artwork> thumbnail; // set: its first artwork
    double thumbnailWidth = 32;
    QStringList options;      // picker: labels in order
    QStringList optionValues; // picker: variant identifiers in order
    int current = -1;         // picker: index of the current variant

    bool operator==(const Row &) const = default;
};

struct Section {
    QString id;    // "delivery", "language", "chain", "compare", "sets", "variants", "details"
    QString title; // empty for the details group
    QList<Row> rows;
    bool operator==(const Section &) const = default;
};

struct StatusLook {
    QString symbol;
    Tone tone;
    QString tooltip; // the icon's help text
    QString label;   // the label's text
};
StatusLook statusLook(MediaChoice::Status status);

// The distinct sizes "W×H", sorted as text, joined by ", ".
QString pixelSizes(const QList<Artwork> &artworks);
// The thumbnail's width at a height of 32: the first artwork's proportion,
// square when it has no usable size.
double thumbnailWidth(const std::optional<Artwork> &first);
QString displayText(const DeviceConfiguration &config, const AppleDevice &device);

Section delivery(const MediaChoice &choice);
Section language(const Product &product, const QList<Storefront> &storefronts, const QString &storefront);
Section chain(const MediaChoice &choice);
Section compare(const QList<CanvasItem> &items);
Section allSets(const Product &product, const QString &variantID, const QList<MediaChoice> &active);
std::optional<Section> variants(const Product &product, const QString &variantID);
Section details(const Product &product, const DeviceConfiguration &config, const AppleDevice &device, const QStringList &notes,
                const std::optional<QString> &shownKey);

// What the inspector reads of the model, so the rows can be built without one.
struct Input {
    std::optional<Product> product;
    QList<CanvasItem> items;
    QList<Storefront> storefronts;
    QString storefront;
    QString variantID;
    DeviceConfiguration currentConfig;

    static Input from(const AppModel &model);
};

// Every section in order; empty without a product (the view then shows its
// empty state).
QList<Section> build(const Input &input);

} // namespace InspectorRows
