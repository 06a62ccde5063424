/*
 * Turns the loaded product and the canvas items into sections of rows that already hold their
 * final text, symbol and tone. Input::from gathers what is needed from the model, and build works
 * from that input and the shared device library, so it can run without a model. build chooses
 * between a detailed view of one resolved item and a comparison list, then adds the sections both
 * views share. The section functions keep no state and rely on build to pass them a product and,
 * where they need one, a resolved choice.
 */
#include "window/InspectorRows.h"

#include "app/AppModel.h"
#include "app/LanguageCaption.h"
#include "catalog/AppLanguage.h"
#include "catalog/DisplayOrder.h"
#include "devices/AppleDeviceLibrary.h"
#include "devices/MediaChains.h"
#include "devices/MediaKeys.h"
#include "window/Flags.h"
#include "window/WindowText.h"

#include <QSet>
#include <cmath>

namespace InspectorRows {

namespace {

// The title doubles as the row's id, so the id changes along with the wording.
Row value(const QString &title, const QString &text)
{
    Row row;
    row.kind = Row::Kind::value;
    row.id = title;
    row.title = title;
    row.value = text;
    return row;
}

Row note(const QString &text)
{
    Row row;
    row.kind = Row::Kind::note;
    row.value = text;
    return row;
}

QString languageName(const QString &tag)
{
    return LanguageCaption::forTag(tag);
}

// The reference can point into config itself, so config must outlive its use. A Duo has two
// chains, chosen by whether it is open, and does not use the model's own.
const QList<MediaPick> &chainOf(const DeviceConfiguration &config)
{
    if (config.model.family == DeviceFamily::duo)
        return config.duoOpen ? MediaChains::duoInnerChain() : MediaChains::duoOuterChain();
    return config.model.chain;
}

// Cuts off the fraction instead of rounding: 1178.9 becomes "1178".
QString integer(double value)
{
    return QString::number(qint64(value));
}

} // namespace

StatusLook statusLook(MediaChoice::Status status)
{
    switch (status) {
    case MediaChoice::Status::native:
        return {QStringLiteral("checkmark.circle.fill"), Tone::green, wtr("Eigener Satz"), wtr("eigener Satz")};
    case MediaChoice::Status::fallback:
        return {QStringLiteral("arrow.uturn.down.circle.fill"), Tone::orange, wtr("Rückfall"), wtr("Rückfall, skaliert")};
    // Leaves the switch for the return below, which also catches a value outside the listed ones.
    case MediaChoice::Status::missing:
        break;
    }
    return {QStringLiteral("xmark.circle.fill"), Tone::red, wtr("Keine Bilder"), wtr("keine Bilder")};
}

// Lists each size once: screenshots of 750×1334, 1242×2688 and 750×1334 again give "1242×2688,
// 750×1334". An empty list gives an empty text.
QString pixelSizes(const QList<Artwork> &artworks)
{
    QSet<QString> seen;
    QStringList sizes;
    for (const Artwork &artwork : artworks) {
        const QString size = QStringLiteral("%1×%2").arg(artwork.width).arg(artwork.height);
        if (!seen.contains(size)) {
            seen.insert(size);
            sizes.append(size);
        }
    }
    sizes.sort(); // as text: "1242×2688" before "750×1334"
    return sizes.join(QStringLiteral(", "));
}

// Scales the image to a height of 32 and keeps its proportions: 1242×2688 gives a width of about
// 14.8. Without an image, or with a size that is not positive, the result is a square's width,
// which also avoids dividing by zero.
double thumbnailWidth(const std::optional<Artwork> &first)
{
    if (!first || first->width <= 0 || first->height <= 0)
        return 32;
    return double(first->width) * 32.0 / double(first->height);
}

// Expects a scale other than zero, since the pixel size is divided by it. A Mac reports its window
// in points; the other families report pixels.
QString displayText(const DeviceConfiguration &config, const AppleDevice &device)
{
    const double scale = device.scale;
    if (config.model.family == DeviceFamily::mac)
        return wtr("Fenster %1×%2 pt").arg(integer(device.pixels.width() / scale), integer(device.pixels.height() / scale));
    const bool unfolded = config.model.family == DeviceFamily::duo && config.duoOpen;
    // The open Duo uses a fixed size in points instead of the device's pixels; at scale 3 it reads
    // "2007×2853 px @3x". For other devices, 1179×2556 pixels at scale 3 become 393×852 points and
    // are multiplied back below.
    const QSizeF points = unfolded ? QSizeF(669, 951) : device.pixels / scale;
    QString text =
        QStringLiteral("%1×%2 px @%3x").arg(integer(points.width() * scale), integer(points.height() * scale), integer(scale));
    if (device.ppi)
        text += QStringLiteral(" · %1 ppi").arg(*device.ppi);
    // The corner radius is left out for the open Duo. %g drops trailing zeros, so 55.0 is written
    // as "55".
    if (!unfolded)
        text += QStringLiteral(" · Radius ") + QString::asprintf("%g", device.cornerRadius);
    return text;
}

// Describes a single resolved choice. A choice without a pick still gets its row, with "keiner" as
// the set.
Section delivery(const MediaChoice &choice)
{
    Section section{QStringLiteral("delivery"), wtr("Auslieferung"), {}};
    section.rows.append(value(wtr("Gerät"), choice.config.title()));
    section.rows.append(value(wtr("Satz"), choice.pick ? MediaKeys::label(choice.pick->key) : wtr("keiner")));
    const StatusLook look = statusLook(choice.status());
    Row status = value(wtr("Status"), look.label);
    status.symbol = look.symbol;
    status.tone = look.tone;
    section.rows.append(status);
    section.rows.append(value(wtr("Bilder"), QString::number(choice.screenshots.size())));
    // The count above is shown even when it is zero, but the sizes would then be blank, so their
    // row is left out.
    if (!choice.screenshots.isEmpty())
        section.rows.append(value(wtr("Pixelmaß"), pixelSizes(choice.screenshots)));
    if (!choice.videos.isEmpty())
        section.rows.append(value(wtr("Videos"), QString::number(choice.videos.size())));
    return section;
}

Section language(const Product &product, const QList<Storefront> &storefronts, const QString &storefront)
{
    Section section{QStringLiteral("language"), wtr("Land und Sprache"), {}};
    // The upper-case code stands in when no storefront in the list has the wanted id, so "de"
    // would show as "DE".
    QString country = product.storefront.toUpper();
    for (const Storefront &entry : storefronts) {
        if (entry.id == storefront) {
            country = DisplayOrder::storefrontName(entry);
            break;
        }
    }
    section.rows.append(value(wtr("Land"), Flags::emoji(product.storefront) + QLatin1Char(' ') + country));
    section.rows.append(value(wtr("Angefragt"),
                              product.requestedLanguage ? languageName(*product.requestedLanguage) : wtr("Standard des Landes")));
    section.rows.append(
        value(wtr("Ausgeliefert"), product.storefrontLanguage ? languageName(*product.storefrontLanguage) : wtr("unbekannt")));
    // Three outcomes: localized, not localized, or unknown when the product names no delivered
    // language. Only the first two carry a symbol and a tone.
    if (product.storefrontLanguage) {
        const bool localized = product.hasLocalization(*product.storefrontLanguage);
        Row row = value(wtr("Lokalisiert"), localized ? wtr("ja") : wtr("nein"));
        row.symbol = localized ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("exclamationmark.triangle.fill");
        row.tone = localized ? Tone::green : Tone::orange;
        section.rows.append(row);
    } else {
        section.rows.append(value(wtr("Lokalisiert"), wtr("unbekannt")));
    }
    // Needs both languages and compares the tags themselves: a request for "fr" answered with "de"
    // adds the note. The next note is checked on its own, so both can appear together.
    if (product.requestedLanguage && product.storefrontLanguage && *product.requestedLanguage != *product.storefrontLanguage)
        section.rows.append(note(wtr("Das Land bietet %1 nicht an und liefert %2.")
                                     .arg(languageName(*product.requestedLanguage), languageName(*product.storefrontLanguage))));
    if (product.storefrontLanguage && !product.hasLocalization(*product.storefrontLanguage))
        section.rows.append(note(wtr("Texte und Bilder kommen in der Standardsprache der App.")));
    return section;
}

// Shows the whole chain, including entries the lookup did not get to. Entries and steps are paired
// by index, so choice.steps must follow the order of the chain for this configuration.
Section chain(const MediaChoice &choice)
{
    Section section{QStringLiteral("chain"), wtr("Rückfallkette"), {}};
    const QList<MediaPick> &entries = chainOf(choice.config);
    for (int i = 0; i < entries.size(); ++i) {
        Row row;
        row.kind = Row::Kind::chainEntry;
        // The index keeps ids distinct even if two entries share a label.
        row.id = QString::number(i);
        row.title = entries[i].label();
        // With four entries and the steps "not found, found", the rows show a cross, a tick and
        // two dotted circles.
        if (i < choice.steps.size()) {
            const bool found = choice.steps[i].found;
            row.symbol = found ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("xmark.circle");
            row.tone = found ? Tone::green : Tone::orange;
        } else {
            row.symbol = QStringLiteral("circle.dotted");
            row.tone = Tone::secondary;
        }
        section.rows.append(row);
    }
    return section;
}

Section compare(const QList<CanvasItem> &items)
{
    Section section{QStringLiteral("compare"), wtr("Vergleich"), {}};
    for (const CanvasItem &item : items) {
        Row row;
        row.kind = Row::Kind::compare;
        row.id = item.id;
        row.title = item.caption;
        // An item without a choice is still waiting, which differs from a choice without a pick:
        // that one is resolved and shows a dash.
        if (!item.choice) {
            row.pending = true;
        } else {
            const StatusLook look = statusLook(item.choice->status());
            row.value = item.choice->pick ? MediaKeys::shortLabel(item.choice->pick->key) : QStringLiteral("–");
            row.symbol = look.symbol;
            row.tone = look.tone;
            row.tooltip = look.tooltip;
        }
        section.rows.append(row);
    }
    return section;
}

Section allSets(const Product &product, const QString &variantID, const QList<MediaChoice> &active)
{
    Section section{QStringLiteral("sets"), wtr("Alle gelieferten Sätze"), {}};
    // QMap keys are in text order: "ios" before "osx".
    for (const QString &platform : product.attributes.platformAttributes.keys()) {
        // The default page's media step in only when the variant has none for this platform. A
        // variant that has media but no screenshot map is skipped without trying the default.
        std::optional<MediaSet> media = product.media(platform, variantID);
        if (!media)
            media = product.media(platform, QStringLiteral("default/default"));
        if (!media || !media->customScreenshotsByType)
            continue;
        const auto &sets = *media->customScreenshotsByType;
        for (auto it = sets.constBegin(); it != sets.constEnd(); ++it) {
            Row row;
            row.kind = Row::Kind::set;
            row.id = it.key();
            row.title = MediaKeys::label(it.key());
            // Platform and key must both match, so the same key under another platform is not
            // marked. In a comparison several rows can be active, one for each set on show.
            row.active = std::any_of(active.begin(), active.end(), [&](const MediaChoice &choice) {
                return choice.platformKey == platform && choice.pick && choice.pick->key == it.key();
            });
            // An empty set keeps its row; without a first image, thumbnailWidth returns its
            // fallback width.
            if (!it->isEmpty())
                row.thumbnail = it->first();
            row.thumbnailWidth = thumbnailWidth(row.thumbnail);
            // Five screenshots of one size read "5 × 1242×2688". The video count is added only if
            // the video map holds the same key.
            row.detail = QStringLiteral("%1 × %2").arg(it->size()).arg(pixelSizes(*it));
            if (media->customVideoPreviewsByType && media->customVideoPreviewsByType->contains(it.key()))
                row.detail += QStringLiteral(" · %1 Video").arg(media->customVideoPreviewsByType->value(it.key()).size());
            if (row.active) {
                row.symbol = QStringLiteral("eye");
                row.tone = Tone::accent;
                row.tooltip = wtr("Wird gerade gezeigt");
            }
            section.rows.append(row);
        }
    }
    return section;
}

// With fewer than two variants there is nothing to choose, so the section is omitted.
std::optional<Section> variants(const Product &product, const QString &variantID)
{
    const QList<Variant> list = product.variants();
    if (list.size() < 2)
        return std::nullopt;
    Row picker;
    picker.kind = Row::Kind::picker;
    picker.id = QStringLiteral("variant");
    picker.title = wtr("Variante");
    for (const Variant &variant : list) {
        // Read before the append, the list's size is the index this variant is about to get: the
        // third one sets 2. If no id matches, current keeps the row's default.
        if (variant.id() == variantID)
            picker.current = int(picker.options.size());
        picker.options.append(variant.label());
        // optionValues runs parallel to options, so the index of a chosen label also finds the
        // variant id.
        picker.optionValues.append(variant.id());
    }
    return Section{QStringLiteral("variants"), wtr("Produktseite"), {picker}};
}

Section details(const Product &product, const DeviceConfiguration &config, const AppleDevice &device, const QStringList &notes,
                const std::optional<QString> &shownKey)
{
    Section section{QStringLiteral("details"), QString(), {}};
    Row id = value(wtr("App-ID"), product.id);
    // Built as a value row and then switched to the selectable kind, keeping its id, title and
    // text.
    id.kind = Row::Kind::selectable;
    section.rows.append(id);
    QString source = wtr("eingebaute Maße");
    if (device.source == AppleDevice::Source::xcode) {
        source = QStringLiteral("Xcode");
        if (device.modelIdentifier)
            source += QStringLiteral(" (") + *device.modelIdentifier + QLatin1Char(')');
    }
    section.rows.append(value(wtr("Gerätedaten"), source));
    section.rows.append(value(wtr("Display"), displayText(config, device)));
    // Without a shown set the key row is left out entirely.
    if (shownKey) {
        Row key = value(wtr("Satz-Schlüssel"), *shownKey);
        key.kind = Row::Kind::selectable;
        key.monospace = true;
        section.rows.append(key);
    }
    for (const QString &text : notes)
        section.rows.append(note(text));
    Row copy;
    copy.kind = Row::Kind::copyButton;
    copy.id = QStringLiteral("copyAPI");
    copy.title = wtr("API-Adresse kopieren");
    // The button's row carries the address itself, percent-encoded, so spaces and umlauts do not
    // end up raw in the copied text.
    copy.value = product.requestURL.toString(QUrl::FullyEncoded);
    section.rows.append(copy);
    return section;
}

Input Input::from(const AppModel &model)
{
    Input input;
    input.product = model.loaded().product();
    input.items = model.canvasItems();
    input.storefronts = model.store().storefronts();
    input.storefront = model.store().storefront();
    input.variantID = model.view().variantID();
    input.currentConfig = model.device().currentConfig();
    return input;
}

// Without a product there are no sections at all, so the functions below can take it by reference.
QList<Section> build(const Input &input)
{
    if (!input.product)
        return {};
    const Product &product = *input.product;
    // Holds only resolved choices, so its indices need not match those of input.items.
    QList<MediaChoice> choices;
    for (const CanvasItem &item : input.items) {
        if (item.choice)
            choices.append(*item.choice);
    }
    QList<Section> sections;
    // A single item that is still waiting goes to the comparison branch, where compare can show it
    // as pending; delivery and chain need a choice.
    if (input.items.size() == 1 && input.items.first().choice) {
        sections.append(delivery(*input.items.first().choice));
        sections.append(language(product, input.storefronts, input.storefront));
        sections.append(chain(*input.items.first().choice));
    } else {
        sections.append(compare(input.items));
        sections.append(language(product, input.storefronts, input.storefront));
    }
    sections.append(allSets(product, input.variantID, choices));
    if (auto picker = variants(product, input.variantID))
        sections.append(*picker);
    // In a comparison the details describe the first item. With an empty canvas they fall back to
    // the device currently selected.
    const DeviceConfiguration config = input.items.isEmpty() ? input.currentConfig : input.items.first().config;
    std::optional<QString> shownKey;
    if (!input.items.isEmpty() && input.items.first().choice && input.items.first().choice->pick)
        shownKey = input.items.first().choice->pick->key;
    // The notes come from the first resolved choice, while the key above is taken from the first
    // item only.
    sections.append(details(product, config, AppleDeviceLibrary::shared().device(config.model),
                            choices.isEmpty() ? QStringList() : choices.first().notes, shownKey));
    return sections;
}

} // namespace InspectorRows
